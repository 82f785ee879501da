#include "programs/idfind/work_list.h"

#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "storage/files.h"
#include "storage/plain_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

std::string Mbf(float value) { return ToMbf(value).value_or(std::string(4, '\0')); }

}  // namespace

RecordTexts PackWorkList(const WorkListRecord& record) {
  return {{PadText(record.FighterName, WorkListNameField.width), Mbf(record.IdNumber),
           Mbf(record.CurrentRate), Mbf(record.PriorRate)}};
}

WorkListRecord UnpackWorkList(const RecordTexts& texts) {
  const auto& chunks = texts.chunks;
  return {chunks[0], FromMbf(chunks[1]), FromMbf(chunks[2]), FromMbf(chunks[3])};
}

void BuildWorkList(const Session& session, IdFindFiles& files, int calendarMonth) {
  // Written beside its name and renamed into place: anything but a plain
  // file at the name is refused, never written through.
  RefuseUnlessPlain(session.File(WorkDetailFile), "cannot write");
  const std::string beside = BesideFileName(WorkDetailFile);
  RecordFile work = CreateRecordFile(session.File(beside), WorkListKind.length);
  const int month = TrainingMonth(calendarMonth);

  // Every master is looked up: the index is held whole for the walk. Of a
  // master only its ID and name are read, of a pay-rate record its ID and
  // the month's two rates.
  const IdIndexTable index(files.idIndex, files.indexSize);
  std::string record;
  std::int64_t w = 1;
  for (std::int64_t n = 1;; ++n) {
    const std::string_view master = files.master.ViewRecords(n, 1);
    if (master.empty()) break;
    float id = NumberFromText(MasterIdNumber.In(master));
    float current = 0;
    float prior = 0;
    const std::optional<int> p = index.Find(IdKey(id));
    if (p) {
      const std::string_view rates = files.rates.ViewRecords(*p, 1);
      if (!rates.empty()) {
        id = RatesIdNumber(rates);
        current = CurrentRateOf(rates, month);
        prior = PriorRateOf(rates, month);
      }
    }
    // As PackWorkList packs it, the bytes behind its fields blank.
    record.assign(PadText(MasterFighterName.In(master), WorkListNameField.width));
    record += Mbf(id);
    record += Mbf(current);
    record += Mbf(prior);
    work.WriteRecord(w++, record);
  }
  work.Close();
  ReplaceFiles(session.dir, {{beside, std::string(WorkDetailFile)}});
}

}  // namespace ft
