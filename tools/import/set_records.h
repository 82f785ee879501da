#pragma once
// The old files of the set, read through storage's read-only record files:
// they are never changed (they are replaced whole), and a dry run reads a
// department it may not write. A record the set must hold and does not is a
// fault here.
#include <cstdint>
#include <string>

#include "storage/input_records.h"

namespace ft::importer {

// Record n (from 1) whole, as its bytes, or cut into the texts of its kind.
// Throws FileFault when it is beyond the end or cannot be read.
const std::string& RecordBytes(InputRecords& source, std::int64_t n, std::string& record);
void ReadRecord(InputRecords& source, std::int64_t n, RecordTexts& texts);

}  // namespace ft::importer
