/*
 * Turns a failed read of InputRecords into a FileFault naming the file and record, so callers need
 * not test a result.
 */
#include "tools/import/set_records.h"

#include "storage/fault.h"

namespace ft::importer {

namespace {

[[noreturn]] void NoRecord(const InputRecords& source, std::int64_t n) {
  throw FileFault("cannot read " + source.Path().filename().string() + ": it holds no record " +
                  std::to_string(n));
}

}  // namespace

// Returns the caller's own buffer, so the result lasts as long as record does.
const std::string& RecordBytes(InputRecords& source, std::int64_t n, std::string& record) {
  if (!source.Read(n, record)) NoRecord(source, n);
  return record;
}

void ReadRecord(InputRecords& source, std::int64_t n, RecordTexts& texts) {
  if (!source.Read(n, texts)) NoRecord(source, n);
}

}  // namespace ft::importer
