#pragma once
// The name directory "ALF28001.DAT" against the name index: for the first
// of its 94 entries that has a character, the start it gives is the first
// name-index entry whose name begins with that character (0 when none
// does), and every character from the blank to "}" that begins a name has
// an entry. The order of the entries, and entries after the first with the
// same character, do not matter to the search and are not looked at.
#include <optional>
#include <string_view>

#include "tools/check/encodings.h"
#include "tools/check/index_check.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

// starts: what the name index holds; std::nullopt when it is not there
// (the directory's fields are then checked alone).
void CheckDirectory(SetFile& directory, const std::optional<NameStarts>& starts,
                    std::string_view nameIndexFile, FieldCheck& fields, Report& report);

}  // namespace ft::checker
