#pragma once
// The data files the ID search and the list work on, opened at the start of
// the menu: the master file, both indexes, the pay rates, the name
// directory (read once) and the ID index size.
#include <optional>

#include "form/session.h"
#include "records/indexes.h"
#include "storage/record_file.h"

namespace ft {

struct IdFindFiles {
  RecordFile master;
  RecordFile idIndex;
  RecordFile nameIndex;
  RecordFile rates;
  // Record 1 of the name directory (NameDirectoryFile); empty when the file
  // is missing or empty.
  std::optional<NameDirectory> directory;
  int indexSize = 0;  // counter 1 of the set's counters; 0 when the file is missing
};

IdFindFiles OpenIdFindFiles(const Session& session);

}  // namespace ft
