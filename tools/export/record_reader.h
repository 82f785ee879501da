#pragma once
// The export reads the department through storage's read-only record
// files, so it never creates or changes a file.
#include "storage/input_records.h"

namespace ft::exporter {

using RecordReader = InputRecords;

}  // namespace ft::exporter
