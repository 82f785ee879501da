#include "tools/export/rows.h"

#include <algorithm>
#include <array>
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

// The same into utf8, which keeps what it allocated (a name of each of many
// rows): a text of ASCII characters (nearly every name) as it stands.
void PutText(std::string_view latin1, std::string& utf8) {
  std::size_t end = latin1.size();
  while (end > 0 && latin1[end - 1] == ' ') --end;
  latin1 = latin1.substr(0, end);
  if (std::all_of(latin1.begin(), latin1.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    utf8.assign(latin1);
  } else {
    utf8 = Latin1ToUtf8(latin1);
  }
}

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
  std::array<FieldRun, CellsPerTrainingMonth> cellFields;
  for (std::size_t l = 0; l < Levels; ++l) {
    for (std::size_t c = 0; c < Categories; ++c) {
      cellFields[Categories * l + c]
          .Text(LevelNames[l])
          .Whole(static_cast<std::int64_t>(c + 1))
          .Text(Text(set.Titles()[c]));
    }
  }
  std::array<FieldRun, Months> monthFields;
  for (std::size_t m = 0; m < Months; ++m) {
    monthFields[m].Whole(CalendarMonth(static_cast<int>(m) + 1));
  }
  std::string name;
  FieldRun who;
  FieldRun rateField;
  std::int64_t rateShown = 0;
  bool rateMade = false;
  for (int p = 1; p <= set.Entries(); ++p) {
    const ExportMaster* const master = set.LiveMaster(p);
    if (master == nullptr) continue;
    PutText(master->Name(), name);
    who.Clear();
    who.Whole(master->id).Text(name);
    std::size_t month = Months;  // none yet
    std::int64_t rate = 0;
    // The cells come in the order of the rows: by month, level, category.
    set.ForEachCell(p, [&](std::size_t at, int tenths) {
      const std::size_t m = at / CellsPerTrainingMonth;
      if (m != month) {
        month = m;
        rate = master->rates[m];
        // Most fire fighters keep one rate from month to month.
        if (!rateMade || rate != rateShown) {
          rateField.Clear();
          rateField.Fixed(rate, 4);
          rateShown = rate;
          rateMade = true;
        }
      }
      out.Fields(who);
      out.Fields(monthFields[m]);
      out.Fields(cellFields[at % CellsPerTrainingMonth]);
      out.Fixed(tenths, 1);
      out.Fields(rateField);
      out.Fixed(Amount(tenths, rate), 2);
      out.EndRow();
    });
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
  std::string name;
  for (int p = 1; p <= set.Entries(); ++p) {
    const ExportMaster* const master = set.LiveMaster(p);
    if (master == nullptr) continue;
    out.Whole(master->id);
    PutText(master->Name(), name);
    out.Text(name);
    // Only the cells with hours add to the sums (another adds 0 and 0).
    std::array<std::int64_t, Categories> categories{};
    std::int64_t cents = 0;
    set.ForEachCell(p, [&](std::size_t at, int tenths) {
      categories[at % Categories] += tenths;
      cents += Amount(tenths, master->rates[at / CellsPerTrainingMonth]);
    });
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
