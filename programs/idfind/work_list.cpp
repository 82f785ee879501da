#include "programs/idfind/work_list.h"

#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "storage/files.h"

namespace ft {

namespace {

std::string Mbf(float value) { return ToMbf(value).value_or(std::string(4, '\0')); }

}  // namespace

RecordTexts PackWorkList(const WorkListRecord& record) {
  return {{PadText(record.FighterName, 20), Mbf(record.IdNumber), Mbf(record.CurrentRate),
           Mbf(record.PriorRate)}};
}

WorkListRecord UnpackWorkList(const RecordTexts& texts) {
  const auto& chunks = texts.chunks;
  return {chunks[0], FromMbf(chunks[1]), FromMbf(chunks[2]), FromMbf(chunks[3])};
}

void BuildWorkList(const Session& session, IdFindFiles& files, int calendarMonth) {
  RecordFile work = CreateRecordFile(session.File(WorkDetailFile), WorkListKind.length);
  const int slot = TrainingMonth(calendarMonth) - 1;

  // Every master is looked up: the index is held whole for the walk.
  const IdIndexTable index(files.idIndex, files.indexSize);
  RecordTexts masterTexts;
  RecordTexts rateTexts;
  std::int64_t w = 1;
  for (std::int64_t n = 1; ReadRecordAt(files.master, MasterKind, n, masterTexts) == 0; ++n) {
    const MasterRecord master = UnpackMaster(masterTexts);
    WorkListRecord record{master.FighterName(), master.IdNumber(), 0, 0};
    const auto p = index.Find(IdKey(master.IdNumber()));
    if (p && ReadRecordAt(files.rates, RatesKind, *p, rateTexts) == 0) {
      const PayRateRecord rates = UnpackRates(rateTexts);
      record.IdNumber = rates.IdNumber;
      record.CurrentRate = rates.CurrentRate[static_cast<std::size_t>(slot)];
      record.PriorRate = rates.PriorRate[static_cast<std::size_t>(slot)];
    }
    WriteRecordAt(work, WorkListKind, w++, PackWorkList(record));
  }
  work.Close();
}

}  // namespace ft
