#pragma once
// Building the name directory "ALF28001.DAT" from a sorted name index.
#include "records/indexes.h"
#include "storage/record_file.h"

namespace ft {

// One entry for each character from blank to "}" (94 entries, in that
// order): the record number of the first name-index entry whose name begins
// with it, 0 where none does. Walks the index from record 1 to its end.
NameDirectory BuildNameDirectory(RecordFile& nameIndex);

// Writes the directory as record 1 of a 570-byte file, written new: bytes
// 565-570 are blanks.
void WriteNameDirectory(RecordFile& file, const NameDirectory& directory);

}  // namespace ft
