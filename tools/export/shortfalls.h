#pragma once
// firetrain-export --shortfalls: who is behind the department's training
// requirements (REQUIRE.CSV), one row per fire fighter and requirement not
// met, in the order of the ID index and the requirements:
//   id,name,category,title,level,per,required,done,short,months
#include <filesystem>
#include <ostream>

#include "records/requirements.h"
#include "tools/export/csv.h"
#include "tools/export/export_set.h"

namespace ft::exporter {

// The requirements of the department in dir; each fault written to err as
// FILE:LINE: column: what is wrong. Throws ExportFault when the file has
// faults (after they are written) or cannot be read.
std::vector<Requirement> CheckedRequirements(const std::filesystem::path& dir, std::ostream& err);

// The rows of every fire fighter of the current year behind a requirement,
// counting the training months July through calendar month through.
void WriteShortfallRows(ExportSet& set, const std::vector<Requirement>& requirements, int through,
                        CsvWriter& csv);

// The calendar month of today, the default of --through.
int CurrentCalendarMonth();

}  // namespace ft::exporter
