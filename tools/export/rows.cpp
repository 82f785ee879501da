#include "tools/export/rows.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "reportframe/amount.h"
#include "toolkit/latin1.h"
#include "tools/export/csv.h"
#include "tools/export/field_run.h"

namespace ft::exporter {

namespace {

constexpr std::array<std::string_view, Levels> LevelNames{"I", "II", "III"};

// Calendar month (1 = January) of training month m (1 = July).
int CalendarMonth(int trainingMonth) {
  // The training year starts in July: month 1 gives 7, month 6 gives 12, and month 7 wraps to 1.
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

// What the rows of the cells' form share, made once: the level, category
// and title of each cell, by its place in a month (28 level + category,
// each from 0), and each month.
struct SharedFields {
  std::array<FieldRun, CellsPerTrainingMonth> cells;
  std::array<FieldRun, Months> months;
};

SharedFields CellHeadingAndFields(const ExportSet& set, RowWriter& out) {
  for (const std::string_view heading :
       {"id", "name", "month", "level", "category", "title", "hours", "rate", "amount"}) {
    out.Text(heading);
  }
  out.EndRow();
  SharedFields shared;
  for (std::size_t l = 0; l < Levels; ++l) {
    for (std::size_t c = 0; c < Categories; ++c) {
      shared.cells[Categories * l + c]
          .Text(LevelNames[l])
          .Whole(static_cast<std::int64_t>(c + 1))
          .Text(Text(set.Titles()[c]));
    }
  }
  for (std::size_t m = 0; m < Months; ++m) {
    shared.months[m].Whole(CalendarMonth(static_cast<int>(m) + 1));
  }
  return shared;
}

// The ID and name fields of the fire fighter whose rows are written, made
// again only when the rows come to another one.
struct WhoFields {
  FieldRun fields;
  std::string name;
  const ExportMaster* whose = nullptr;

  void Take(const ExportMaster& master) {
    if (whose == &master) return;
    whose = &master;
    PutText(master.Name(), name);
    fields.Clear();
    fields.Whole(master.id).Text(name);
  }
};

// Calls row(cell, tenths, rate) for each cell with hours of the year of
// each live fire fighter in the order of the ID index, by month, level and
// category (cell: its place in the month, 28 level + category, each from
// 0), with the month's rate; month(master, m, rate) before the first of
// each month m (from 0) of a fire fighter.
template <class Month, class Row>
void ForEachCellRow(ExportSet& set, Month&& month, Row&& row) {
  for (int p = 1; p <= set.Entries(); ++p) {
    const ExportMaster* const master = set.LiveMaster(p);
    if (master == nullptr) continue;
    std::size_t shown = Months;  // none yet
    std::int64_t rate = 0;
    set.ForEachCell(p, [&](std::size_t at, int tenths) {
      const std::size_t m = at / CellsPerTrainingMonth;
      if (m != shown) {
        shown = m;
        rate = master->Rate(m);
        month(*master, m, rate);
      }
      row(at % CellsPerTrainingMonth, tenths, rate);
    });
  }
}

// The rows of WriteCellRows, field by field to any writer.
void CellRows(ExportSet& set, RowWriter& out) {
  const SharedFields shared = CellHeadingAndFields(set, out);
  WhoFields who;
  FieldRun rateField;
  std::size_t month = 0;
  ForEachCellRow(
      set,
      [&](const ExportMaster& master, std::size_t m, std::int64_t rate) {
        who.Take(master);
        month = m;
        rateField.Clear();
        rateField.Fixed(rate, 4);
      },
      [&](std::size_t cell, int tenths, std::int64_t rate) {
        out.Fields(who.fields);
        out.Fields(shared.months[month]);
        out.Fields(shared.cells[cell]);
        out.Fixed(tenths, 1);
        out.Fields(rateField);
        out.Fixed(Amount(tenths, rate), 2);
        out.EndRow();
      });
}

// The same rows to a CSV stream, each put together from the pieces that
// rows share (with the commas between them), which are made once: the
// cells' fields, the fire fighter's ID and name with the month, the rate.
void CsvCellRows(ExportSet& set, CsvWriter& out) {
  const SharedFields shared = CellHeadingAndFields(set, out);
  std::array<CsvPiece, CellsPerTrainingMonth> cells;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    cells[k].Assign(std::string(shared.cells[k].Csv()) + ",");
  }
  WhoFields who;
  FieldRun rateField;
  CsvPiece whoAndMonth;
  CsvPiece ratePiece;
  std::int64_t rateShown = 0;
  bool rateMade = false;
  ForEachCellRow(
      set,
      [&](const ExportMaster& master, std::size_t m, std::int64_t rate) {
        who.Take(master);
        whoAndMonth.Join({who.fields.Csv(), ",", shared.months[m].Csv(), ","});
        // Most fire fighters keep one rate from month to month.
        if (!rateMade || rate != rateShown) {
          rateField.Clear();
          rateField.Fixed(rate, 4);
          ratePiece.Join({",", rateField.Csv(), ","});
          rateShown = rate;
          rateMade = true;
        }
      },
      [&](std::size_t cell, int tenths, std::int64_t rate) {
        out.CellRow(whoAndMonth, cells[cell], tenths, ratePiece, Amount(tenths, rate));
      });
}

// The rows of WriteWideRows to a writer of type Writer, as CellRows.
template <class Writer>
void WideRows(ExportSet& set, Writer& out) {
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
      cents += Amount(tenths, master->Rate(at / CellsPerTrainingMonth));
    });
    std::int64_t hours = 0;
    for (const std::int64_t category : categories) hours += category;
    if constexpr (std::is_same_v<Writer, CsvWriter>) {
      out.TenthsFields(categories);
    } else {
      for (const std::int64_t category : categories) out.Fixed(category, 1);
    }
    out.Fixed(hours, 1);
    out.Fixed(cents, 2);
    out.EndRow();
  }
}

}  // namespace

void WriteCellRows(ExportSet& set, RowWriter& out) {
  if (auto* const csv = dynamic_cast<CsvWriter*>(&out)) {
    CsvCellRows(set, *csv);
  } else {
    CellRows(set, out);
  }
}

void WriteWideRows(ExportSet& set, RowWriter& out) {
  if (auto* const csv = dynamic_cast<CsvWriter*>(&out)) {
    WideRows(set, *csv);
  } else {
    WideRows(set, out);
  }
}

}  // namespace ft::exporter
