#include "programs/yearend/rollover.h"

#include <string>

#include "diskette/diskette_set.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/rates.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft {

void RollOverDetailFile(RecordFile& detail) {
  RecordTexts texts;
  // The whole file is copied forward before any current-year value is
  // cleared, and each record is read before its copy is written. A copy is
  // the record as read, the bytes behind its fields included, with its code
  // raised; a cleared record keeps everything but its values.
  for (std::int64_t s = 1;; s += 4) {
    if (ReadRecordAt(detail, DetailKind, s, texts) != 0) break;
    DetailRecord record = UnpackDetailRecord(texts);
    record.RecordCode += 2;
    WriteRecordAt(detail, DetailKind, s + 2, PackDetailRecord(record));
    if (ReadRecordAt(detail, DetailKind, s + 1, texts) != 0) break;
    record = UnpackDetailRecord(texts);
    record.RecordCode += 2;
    WriteRecordAt(detail, DetailKind, s + 3, PackDetailRecord(record));
  }
  for (std::int64_t s = 1;; s += 4) {
    bool atEnd = false;
    for (std::int64_t r = s; r <= s + 1; ++r) {
      if (ReadRecordAt(detail, DetailKind, r, texts) != 0) {
        atEnd = true;
        break;
      }
      DetailRecord record = UnpackDetailRecord(texts);
      ClearCells(record);
      WriteRecordAt(detail, DetailKind, r, PackDetailRecord(record));
    }
    if (atEnd) break;
  }
}

void RollOverRatesFile(RecordFile& rates) {
  RecordTexts texts;
  for (std::int64_t n = 1; ReadRecordAt(rates, RatesKind, n, texts) == 0; ++n) {
    PayRateRecord record = UnpackRates(texts);
    RollOverRates(record);
    WriteRecordAt(rates, RatesKind, n, PackRates(record));
  }
}

namespace {

// Copies the file to its beside name and returns that name.
std::string CopyBeside(const Session& session, std::string_view name) {
  const std::string beside = BesideName(name);
  CopyFile(session.File(name), session.File(beside));
  return beside;
}

}  // namespace

void RollOverYear(const Session& session) {
  // A file that is missing is an empty one.
  RecordFile::Open(session.File(CurrentSet.detail), DetailKind.length).Close();
  RecordFile::Open(session.File(CurrentSet.rates), RatesKind.length).Close();

  WriteAndReplace(session.dir, RollOverNewFiles(), [&] {
    const std::string detailBeside = CopyBeside(session, CurrentSet.detail);
    {
      RecordFile detail = RecordFile::Open(session.File(detailBeside), DetailKind.length);
      RollOverDetailFile(detail);
      detail.Close();
    }
    const std::string ratesBeside = CopyBeside(session, CurrentSet.rates);
    {
      RecordFile rates = RecordFile::Open(session.File(ratesBeside), RatesKind.length);
      RollOverRatesFile(rates);
      rates.Close();
    }
    return std::vector<Replacement>{{detailBeside, std::string(CurrentSet.detail)},
                                    {ratesBeside, std::string(CurrentSet.rates)}};
  });
}

const std::vector<std::string>& RollOverNewFiles() {
  static const std::vector<std::string> names{BesideName(CurrentSet.detail),
                                              BesideName(CurrentSet.rates)};
  return names;
}

}  // namespace ft
