#include "tools/export/rows.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "reportframe/amount.h"
#include "toolkit/latin1.h"
#include "tools/export/csv.h"
#include "tools/export/field_run.h"

namespace ft::exporter {

namespace {

constexpr std::array<std::string_view, Levels> LevelNames{"I", "II", "III"};

// Calendar month (1 = January) of training month m (1 = July).
int CalendarMonth(int trainingMonth) {
  return trainingMonth <= 6 ? trainingMonth + 6 : trainingMonth - 6;
}

// A text of the files as a field: UTF-8, without its trailing blanks.
std::string Text(std::string_view latin1) { return Latin1ToUtf8(WithoutTrailingBlanks(latin1)); }

// The rows of WriteCellRows to a writer of type Writer: for the CSV
// writer, whose calls (seven for each of many rows) are then made without
// going through the table of a RowWriter.
template <class Writer>
void CellRows(ExportSet& set, Writer& out) {
  for (const std::string_view heading :
       {"id", "name", "month", "level", "category", "title", "hours", "rate", "amount"}) {
    out.Text(heading);
  }
  out.EndRow();
  // What rows share is made once: the level, category and title of each
  // cell, the month, the fire fighter's ID and name, the month's rate.
  std::array<std::array<FieldRun, Categories>, Levels> cellFields;
  for (std::size_t l = 0; l < Levels; ++l) {
    for (std::size_t c = 0; c < Categories; ++c) {
      cellFields[l][c]
          .Text(LevelNames[l])
          .Whole(static_cast<std::int64_t>(c + 1))
          .Text(Text(set.Titles()[c]));
    }
  }
  std::array<FieldRun, Months> monthFields;
  for (std::size_t m = 0; m < Months; ++m) {
    monthFields[m].Whole(CalendarMonth(static_cast<int>(m) + 1));
  }
  FieldRun who;
  FieldRun rateField;
  std::int64_t rateShown = 0;
  // One fighter kept for the walk (a read clears only what it held).
  const auto fighter = std::make_unique<ExportFighter>();
  for (int p = 1; p <= set.Entries(); ++p) {
    if (!set.Read(p, *fighter)) continue;
    who.Clear();
    who.Whole(fighter->id).Text(Text(fighter->name));
    bool rateMade = false;
    for (std::size_t m = 0; m < Months; ++m) {
      if ((fighter->months & (1u << m)) == 0) continue;
      const std::int64_t rate = fighter->rates[m];
      // Most fire fighters keep one rate from month to month.
      if (!rateMade || rate != rateShown) {
        rateField.Clear();
        rateField.Fixed(rate, 4);
        rateShown = rate;
        rateMade = true;
      }
      ForEachHoursCell(*fighter, m, [&](std::size_t l, std::size_t c) {
        const int tenths = fighter->tenths[l][c][m];
        out.Fields(who);
        out.Fields(monthFields[m]);
        out.Fields(cellFields[l][c]);
        out.Fixed(tenths, 1);
        out.Fields(rateField);
        out.Fixed(Amount(tenths, rate), 2);
        out.EndRow();
      });
    }
  }
}

}  // namespace

void WriteCellRows(ExportSet& set, RowWriter& out) {
  if (auto* const csv = dynamic_cast<CsvWriter*>(&out)) {
    CellRows(set, *csv);
  } else {
    CellRows(set, out);
  }
}

void WriteWideRows(ExportSet& set, RowWriter& out) {
  out.Text("id");
  out.Text("name");
  for (std::size_t c = 0; c < Categories; ++c) {
    const std::string title = Text(set.Titles()[c]);
    const std::string number = std::to_string(c + 1);
    out.Text(title.empty() ? number : number + " " + title);
  }
  out.Text("hours");
  out.Text("amount");
  out.EndRow();
  const auto fighter = std::make_unique<ExportFighter>();
  for (int p = 1; p <= set.Entries(); ++p) {
    if (!set.Read(p, *fighter)) continue;
    out.Whole(fighter->id);
    out.Text(Text(fighter->name));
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
      out.Fixed(category, 1);
    }
    out.Fixed(hours, 1);
    out.Fixed(cents, 2);
    out.EndRow();
  }
}

}  // namespace ft::exporter
