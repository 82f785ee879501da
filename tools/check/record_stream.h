#pragma once
// The check reads the department through storage's read-only record files,
// as raw bytes: it never creates or changes a file.
#include "storage/input_records.h"

namespace ft::checker {

using RecordStream = InputRecords;

}  // namespace ft::checker
