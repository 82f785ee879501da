#pragma once
// The search for ID numbers by the start of a name, on screen "KWS30004".
#include <cstdint>
#include <optional>

#include "form/form.h"
#include "programs/idfind/idfind_files.h"
#include "records/indexes.h"
#include "storage/record_file.h"

namespace ft {

// The record number of the first name-index entry whose name begins with
// the character c, or 0 when there is none. The directory's start is taken
// when it is in step with the name index; when the directory is missing or
// its start does not point at the first such name (a directory that was not
// rebuilt after a restore), the start is found in the ordered index itself.
std::int64_t NameSearchStart(RecordFile& nameIndex, const std::optional<NameDirectory>& directory,
                             char c);

// The search screen: a name, the matches twenty at a time (F2 shows the
// next twenty when there are more), another name; F1 goes back.
void RunSearchScreen(Form& form, IdFindFiles& files);

}  // namespace ft
