#pragma once
// The ID index and the name index, each walked once: every entry in its
// encoding, in ascending order of its used characters (compared by
// character code, as the record sort orders them), pointing at a master of
// the master file whose ID (and, in the name index, name) is the entry's,
// no two entries at one master and every master with its entry.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/check/encodings.h"
#include "tools/check/masters.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

// For each first character of a name, the first name-index entry whose
// name begins with it (in the order of the file), 0 where none does.
struct NameStarts {
  std::array<std::int64_t, 256> first{};
};

void CheckIdIndex(SetFile& index, const std::optional<MasterTable>& masters, FieldCheck& fields,
                  Report& report);
// std::nullopt when the name index is not there.
std::optional<NameStarts> CheckNameIndex(SetFile& index, const std::optional<MasterTable>& masters,
                                         FieldCheck& fields, Report& report);

}  // namespace ft::checker
