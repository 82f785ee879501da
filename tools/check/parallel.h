#pragma once
// The files parallel to the masters: record n of the summary and pay-rate
// files and detail records 12(n-1)+1 to 12n belong to master n. Each is
// walked once: its record count against the masters, the ID that the
// pay-rate and detail records carry against their master's, and the
// encodings of their fields. The summary's content is the wider system's
// and only its count is checked.
#include <optional>

#include "tools/check/encodings.h"
#include "tools/check/masters.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

void CheckRates(SetFile& rates, const std::optional<MasterTable>& masters,
                std::string_view masterFile, FieldCheck& fields, Report& report);
void CheckDetail(SetFile& detail, const std::optional<MasterTable>& masters,
                 std::string_view masterFile, FieldCheck& fields, Report& report);
void CheckSummary(const SetFile& summary, const std::optional<MasterTable>& masters,
                  std::string_view masterFile, Report& report);

}  // namespace ft::checker
