/*
 * Checks the training requirements and writes a CSV row for each one that a fire fighter has not
 * met. CheckedRequirements returns a list only when it has no faults, while WriteShortfallRows
 * takes the list it is given as it stands. The month it counts through is a calendar month from 1
 * to 12, the form CurrentCalendarMonth returns.
 */
#include "tools/export/shortfalls.h"

#include <ctime>
#include <string>

#include "records/shortfalls.h"
#include "records/shown_text.h"
#include "storage/fault.h"
#include "toolkit/latin1.h"

namespace ft::exporter {

std::vector<Requirement> CheckedRequirements(const std::filesystem::path& dir, std::ostream& err) {
  RequirementsRead read;
  try {
    read = ReadRequirements(dir);
  } catch (const FileFault& fault) {
    throw ExportFault((dir / RequirementsFile).string() + ": " + fault.what());
  }
  if (!read.Faulty()) return read.requirements;
  const std::string file = (dir / RequirementsFile).string();
  // All faults are told before the throw, so that one run shows everything there is to correct in
  // the file.
  for (const RequirementFault& fault : read.faults) {
    err << Escaped(RequirementFaultLine(file, fault)) << "\n";
  }
  throw ExportFault(file + ": " + std::to_string(read.faults.size()) +
                    (read.faults.size() == 1 ? " fault" : " faults") + ": no rows written");
}

void WriteShortfallRows(ExportSet& set, const std::vector<Requirement>& requirements, int through,
                        CsvWriter& csv) {
  // Written before anyone is read, so the heading stands even when nobody is behind.
  for (const std::string_view heading :
       {"id", "name", "category", "title", "level", "per", "required", "done", "short", "months"}) {
    csv.Field(heading);
  }
  csv.EndRow();
  // The training year starts in July, so the calendar month is first turned into a count of
  // training months.
  const int months = MonthsCounted(through);
  for (int p = 1; p <= set.Entries(); ++p) {
    const std::optional<ExportFighter> fighter = set.Read(p);
    if (!fighter) continue;
    const std::vector<Shortfall> shortfalls = Shortfalls(requirements, fighter->tenths, months);
    if (shortfalls.empty()) continue;
    const std::string id = std::to_string(fighter->id);
    const std::string name = Latin1ToUtf8(WithoutTrailingBlanks(fighter->name));
    for (const Shortfall& s : shortfalls) {
      // Categories count from 1 and titles from 0: category 28 has the title at 27.
      const auto c = static_cast<std::size_t>(s.requirement.category - 1);
      csv.Field(id);
      csv.Field(name);
      csv.Field(std::to_string(s.requirement.category));
      csv.Field(Latin1ToUtf8(WithoutTrailingBlanks(set.Titles()[c])));
      csv.Field(LevelText(s.requirement.level));
      csv.Field(PerText(s.requirement.per));
      csv.Field(Decimal(s.standing.required, 1));
      csv.Field(Decimal(s.standing.done, 1));
      csv.Field(Decimal(s.standing.shortBy, 1));
      csv.Field(MonthsText(s.standing.monthsShort));
      csv.EndRow();
    }
  }
}

int CurrentCalendarMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0, so March comes as 2 and is returned as 3.
  return local.tm_mon + 1;
}

}  // namespace ft::exporter
