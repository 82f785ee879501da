#include "tools/export/rows.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "reportframe/amount.h"
#include "toolkit/latin1.h"

namespace ft::exporter {

namespace {

constexpr std::array<std::string_view, Levels> LevelNames{"I", "II", "III"};

// Calendar month (1 = January) of training month m (1 = July).
int CalendarMonth(int trainingMonth) {
  return trainingMonth <= 6 ? trainingMonth + 6 : trainingMonth - 6;
}

// A text of the files as a field: UTF-8, without its trailing blanks.
std::string Text(std::string_view latin1) { return Latin1ToUtf8(WithoutTrailingBlanks(latin1)); }

}  // namespace

void WriteCellRows(ExportSet& set, CsvWriter& csv) {
  for (const std::string_view heading :
       {"id", "name", "month", "level", "category", "title", "hours", "rate", "amount"}) {
    csv.Field(heading);
  }
  csv.EndRow();
  // What the rows share, written as fields once: level, category and
  // title of each cell; ID and name of each fire fighter; each month.
  std::array<std::array<std::string, Categories>, Levels> cellFields;
  for (std::size_t l = 0; l < Levels; ++l) {
    for (std::size_t c = 0; c < Categories; ++c) {
      cellFields[l][c] = FieldText(LevelNames[l]) + "," + FieldText(std::to_string(c + 1)) + "," +
                         FieldText(Text(set.Titles()[c]));
    }
  }
  std::array<std::string, Months> monthFields;
  for (std::size_t m = 0; m < Months; ++m) {
    monthFields[m] = FieldText(std::to_string(CalendarMonth(static_cast<int>(m) + 1)));
  }
  // One fighter kept for the walk (a read clears only what it held).
  const auto fighter = std::make_unique<ExportFighter>();
  for (int p = 1; p <= set.Entries(); ++p) {
    if (!set.Read(p, *fighter)) continue;
    const std::string fighterFields =
        FieldText(std::to_string(fighter->id)) + "," + FieldText(Text(fighter->name));
    for (std::size_t m = 0; m < Months; ++m) {
      if ((fighter->months & (1u << m)) == 0) continue;
      const std::int64_t rate = fighter->rates[m];
      const std::string rateText = FieldText(Decimal(rate, 4));
      const std::string prefix = fighterFields + "," + monthFields[m];
      ForEachHoursCell(*fighter, m, [&](std::size_t l, std::size_t c) {
        const int tenths = fighter->tenths[l][c][m];
        csv.Written(prefix);
        csv.Written(cellFields[l][c]);
        csv.DecimalField(tenths, 1);
        csv.Written(rateText);
        csv.DecimalField(Amount(tenths, rate), 2);
        csv.EndRow();
      });
    }
  }
}

void WriteWideRows(ExportSet& set, CsvWriter& csv) {
  csv.Field("id");
  csv.Field("name");
  for (std::size_t c = 0; c < Categories; ++c) {
    const std::string title = Text(set.Titles()[c]);
    const std::string number = std::to_string(c + 1);
    csv.Field(title.empty() ? number : number + " " + title);
  }
  csv.Field("hours");
  csv.Field("amount");
  csv.EndRow();
  const auto fighter = std::make_unique<ExportFighter>();
  for (int p = 1; p <= set.Entries(); ++p) {
    if (!set.Read(p, *fighter)) continue;
    csv.Field(std::to_string(fighter->id));
    csv.Field(Text(fighter->name));
    // Only the cells with hours add to the sums (another adds 0 and 0).
    std::array<std::int64_t, Categories> categories{};
    std::int64_t cents = 0;
    for (std::size_t m = 0; m < Months; ++m) {
      if ((fighter->months & (1u << m)) == 0) continue;
      ForEachHoursCell(*fighter, m, [&](std::size_t l, std::size_t c) {
        const int tenths = fighter->tenths[l][c][m];
        categories[c] += tenths;
        cents += Amount(tenths, fighter->rates[m]);
      });
    }
    std::int64_t hours = 0;
    for (const std::int64_t category : categories) {
      hours += category;
      csv.DecimalField(category, 1);
    }
    csv.DecimalField(hours, 1);
    csv.DecimalField(cents, 2);
    csv.EndRow();
  }
}

}  // namespace ft::exporter
