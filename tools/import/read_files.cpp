#include "tools/import/read_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "records/rates.h"
#include "storage/fault.h"
#include "toolkit/latin1.h"
#include "tools/import/csv_reader.h"
#include "tools/import/header.h"
#include "tools/import/text.h"
#include "tools/import/values.h"

namespace ft::importer {

namespace {

bool AllEmpty(const std::vector<CsvField>& fields) {
  for (const CsvField& f : fields) {
    if (!f.text.empty()) return false;
  }
  return true;
}

std::vector<std::string> Texts(const std::vector<CsvField>& fields) {
  std::vector<std::string> texts;
  texts.reserve(fields.size());
  for (const CsvField& f : fields) texts.push_back(f.text);
  return texts;
}

// Said once a file, with its first field or heading that is not UTF-8.
constexpr const char* Cp1252Hint =
    "; if it was saved in Windows-1252, as a spreadsheet saves CSV, import it with "
    "--encoding cp1252";

// What is said of a text that is not UTF-8, the hint the first time in a file.
std::string NotUtf8(std::string what, bool& hinted) {
  if (!hinted) what += Cp1252Hint;
  hinted = true;
  return what;
}

// Without a heading the field's position serves, counted from 1: index 2 becomes "column 3".
std::string Heading(const FileColumns& file, std::size_t i) {
  if (i < file.columns.size() && !file.columns[i].heading.empty()) return file.columns[i].heading;
  return "column " + std::to_string(i + 1);
}

// One row of a file whose header was read: checked field by field, and
// what it gives added to the changes when nothing in it is wrong.
class RowReader {
 public:
  RowReader(const FileColumns& file, std::uint16_t fileIndex, bool decimalComma, bool& hinted,
            Changes& changes, FaultLog& log)
      : file_(file),
        fileIndex_(fileIndex),
        decimalComma_(decimalComma),
        hinted_(hinted),
        changes_(changes),
        log_(log) {
    // The first column of each kind, looked up for every row.
    firstOfKind_.fill(file.columns.size());
    for (std::size_t i = file.columns.size(); i-- > 0;) {
      firstOfKind_[static_cast<std::size_t>(file.columns[i].kind)] = i;
    }
  }

  void Read(const std::vector<CsvField>& fields) {
    fields_ = &fields;
    faulty_ = false;
    faulted_.assign(fields.size() + 1, false);
    if (!FieldCountMatches()) return;
    // One RowValues for every row, so that its cells keep what they allocated.
    RowValues& row = row_;
    row.Clear();
    given_ = 0;
    anyCategory_ = false;
    for (std::size_t i = 0; i < fields.size(); ++i) TakeField(i, row);
    RequireWhatTheRowNeeds();
    if (faulty_ || !row.id) return;
    AddRow(row);
  }

 private:
  // The cells the row gives: category (0: the row's category column),
  // tenths and the field that gives them.
  struct Given {
    int category;
    int tenths;
    std::size_t field;
  };
  // What the fields of a row give.
  struct RowValues {
    std::optional<int> id, month, level, category, rate;
    const std::string* name = nullptr;  // the name checked last (Name), none when not given
    std::vector<Given> cells;
    void Clear() {
      id = month = level = category = rate = std::nullopt;
      name = nullptr;
      cells.clear();
    }
  };

  // A row of another number of fields than the header is a fault.
  bool FieldCountMatches() {
    const std::size_t count = fields_->size();
    if (count == file_.columns.size()) return true;
    const std::string counts = "the row has " + std::to_string(count) +
                               " fields where the header has " +
                               std::to_string(file_.columns.size());
    if (count < file_.columns.size()) {
      Fault(count, "missing: " + counts);
    } else {
      Fault(file_.columns.size(), counts);
    }
    return false;
  }

  // Checks field i and takes its value into the row.
  void TakeField(std::size_t i, RowValues& row) {
    const std::string& text = (*fields_)[i].text;
    const std::string_view value = Trimmed(text);
    const Column& column = file_.columns[i];
    if (!value.empty()) {
      // What the row gives, for the checks of what it needs.
      if (Index(column.kind) == i) given_ |= 1u << static_cast<unsigned>(column.kind);
      anyCategory_ = anyCategory_ || column.kind == ColumnKind::CategoryHours;
    }
    // Text of ASCII characters alone is UTF-8 as it stands.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && !IsUtf8(text)) {
      Fault(i, NotUtf8("not UTF-8 (save the file as CSV in UTF-8)", hinted_));
      return;
    }
    if (value.empty()) {
      if (column.kind == ColumnKind::Id) Fault(i, "missing");
      return;
    }
    switch (column.kind) {
      case ColumnKind::Id:
        row.id = Checked(i, IdValue(value, why_));
        break;
      case ColumnKind::Name:
        if (const std::optional<std::string>& name = Name(text)) {
          row.name = &*name;
        } else {
          row.name = nullptr;
          Fault(i, why_);
        }
        break;
      case ColumnKind::Month:
        row.month = Checked(i, MonthValue(value, why_));
        break;
      case ColumnKind::Level:
        row.level = Checked(i, LevelValue(value, why_));
        break;
      case ColumnKind::Category:
        row.category = Checked(i, CategoryValue(value, why_));
        break;
      case ColumnKind::Hours:
      case ColumnKind::CategoryHours:
        if (const auto tenths = Checked(i, HoursValue(value, why_, decimalComma_))) {
          row.cells.push_back({column.kind == ColumnKind::Hours ? 0 : column.category, *tenths, i});
        }
        break;
      case ColumnKind::Rate:
        row.rate = Checked(i, RateValue(value, why_, decimalComma_));
        break;
      case ColumnKind::Unnamed:
        Fault(i, "a value in a column without a heading");
        break;
      case ColumnKind::Computed:
        break;
    }
  }

  // A row of hours cells names one cell by all four of its fields, or
  // (with level, category and hours left empty) none; a row of the wide
  // form names its month (and level, where the file has a level column)
  // when it gives hours; a rate is the rate of a month.
  void RequireWhatTheRowNeeds() {
    if (file_.cells && !file_.wide) {
      if (FieldGiven(ColumnKind::Level) || FieldGiven(ColumnKind::Category) ||
          FieldGiven(ColumnKind::Hours)) {
        for (const ColumnKind kind :
             {ColumnKind::Month, ColumnKind::Level, ColumnKind::Category, ColumnKind::Hours}) {
          RequireField(kind);
        }
      }
    } else if (file_.wide && AnyCategoryGiven()) {
      RequireField(ColumnKind::Month);
      RequireField(ColumnKind::Level);
    }
    if (FieldGiven(ColumnKind::Rate)) RequireField(ColumnKind::Month);
  }

  // What a sound row gives, into the changes.
  void AddRow(RowValues& row) {
    const int id = *row.id;
    const Source at{fileIndex_, (*fields_)[Index(ColumnKind::Id)].line};
    changes_.Saw(id, at, file_.name);
    if (row.name != nullptr) changes_.Name(id, *row.name, Place(ColumnKind::Name));
    if (!row.month) return;
    const int trainingMonth = TrainingMonth(*row.month);
    if (row.rate) changes_.Rate(id, trainingMonth, *row.rate, Place(ColumnKind::Rate));
    for (const Given& cell : row.cells) {
      const CellPlace place{row.level.value_or(1),
                            cell.category == 0 ? *row.category : cell.category, trainingMonth};
      changes_.Cell(id, place, cell.tenths, {fileIndex_, (*fields_)[cell.field].line});
    }
  }

  // Tells what is wrong with field i (once a row, a field).
  void Fault(std::size_t i, const std::string& what) {
    faulty_ = true;
    if (faulted_.size() <= i) faulted_.resize(i + 1, false);
    // A row with hours and a rate but no month asks for the month twice; this keeps it to one
    // fault.
    if (faulted_[i]) return;
    faulted_[i] = true;
    // A field past the end of the row has no line of its own and borrows that of the last field,
    // or 0 in a row without fields.
    const std::uint32_t line =
        i < fields_->size() ? (*fields_)[i].line : (fields_->empty() ? 0 : fields_->back().line);
    log_.Add({fileIndex_, line}, Heading(file_, i), what);
  }
  std::optional<int> Missing(std::size_t i) {
    Fault(i, "missing");
    return std::nullopt;
  }
  // The value is worked out before the call, so why_ already holds this field's reason. Numbers
  // and enums come through here as int; names take the plain overload below, which is preferred to
  // a template.
  template <typename T>
  std::optional<int> Checked(std::size_t i, std::optional<T> value) {
    if (!value) {
      Fault(i, why_);
      return std::nullopt;
    }
    return static_cast<int>(*value);
  }
  std::optional<std::string> Checked(std::size_t i, std::optional<std::string> value) {
    if (!value) Fault(i, why_);
    return value;
  }

  // NameValue of the text, worked out once for the rows of one fire fighter
  // that follow each other.
  const std::optional<std::string>& Name(const std::string& text) {
    if (!nameKnown_ || text != nameText_) {
      nameText_ = text;
      name_ = NameValue(text, nameWhy_);
      nameKnown_ = true;
    }
    if (!name_) why_ = nameWhy_;
    return name_;
  }

  std::size_t Index(ColumnKind kind) const { return firstOfKind_[static_cast<std::size_t>(kind)]; }
  // Whether the row gives the first column of the kind (more than blanks).
  bool FieldGiven(ColumnKind kind) const {
    return (given_ & (1u << static_cast<unsigned>(kind))) != 0;
  }
  // A fault when the file has the column and the row leaves it empty.
  void RequireField(ColumnKind kind) {
    const std::size_t i = Index(kind);
    if (i < fields_->size() && !FieldGiven(kind)) Fault(i, "missing");
  }
  bool AnyCategoryGiven() const { return anyCategory_; }
  Source Place(ColumnKind kind) const { return {fileIndex_, (*fields_)[Index(kind)].line}; }

  const FileColumns& file_;
  std::uint16_t fileIndex_;
  bool decimalComma_;
  bool& hinted_;
  Changes& changes_;
  FaultLog& log_;
  const std::vector<CsvField>* fields_ = nullptr;
  bool faulty_ = false;
  std::vector<bool> faulted_;  // by field
  // The kinds (bit k for kind k) whose first column the row gives, and
  // whether it gives any category's hours.
  std::uint32_t given_ = 0;
  bool anyCategory_ = false;
  std::array<std::size_t, static_cast<std::size_t>(ColumnKind::Unnamed) + 1> firstOfKind_{};
  std::string why_;
  bool nameKnown_ = false;
  std::string nameText_;
  std::optional<std::string> name_;
  std::string nameWhy_;
  RowValues row_;
};

// The bytes of the fields as the UTF-8 of the characters they stand for.
void Decode(std::vector<CsvField>& fields, Encoding encoding) {
  if (encoding == Encoding::Utf8) return;
  for (CsvField& f : fields) {
    f.text = encoding == Encoding::Cp1252 ? Cp1252ToUtf8(f.text) : Latin1ToUtf8(f.text);
  }
}

// The header of a file: the first row that is not blank, as read with one
// separator.
struct HeaderRow {
  bool found = false;
  std::vector<CsvField> fields;
  std::optional<CsvFault> fault;
  std::variant<FileColumns, std::vector<Fault>> columns;

  bool Sound() const { return found && !fault && std::holds_alternative<FileColumns>(columns); }
};

HeaderRow ReadHeaderRow(CsvReader& reader, char delimiter, Encoding encoding,
                        std::uint16_t fileIndex) {
  reader.Rewind(delimiter);
  HeaderRow h;
  while (reader.Next(h.fields, h.fault)) {
    if (h.fault || !AllEmpty(h.fields)) {
      h.found = true;
      break;
    }
  }
  if (!h.found || h.fault) return h;
  Decode(h.fields, encoding);
  h.columns = ReadHeader(Texts(h.fields), {fileIndex, h.fields.front().line});
  return h;
}

// The header read with the separator asked for, else with the one a
// "sep=" line names, else with commas, or with semicolons where only they
// split it into the columns the import reads.
HeaderRow FindHeader(CsvReader& reader, Encoding encoding, char delimiter, std::uint16_t fileIndex,
                     char& chosen) {
  chosen = delimiter != 0 ? delimiter : reader.SeparatorLine().value_or(',');
  HeaderRow h = ReadHeaderRow(reader, chosen, encoding, fileIndex);
  if (delimiter != 0 || reader.SeparatorLine() || !h.found || h.Sound()) return h;
  HeaderRow semicolons = ReadHeaderRow(reader, ';', encoding, fileIndex);
  if (semicolons.Sound()) {
    chosen = ';';
    return semicolons;
  }
  return ReadHeaderRow(reader, ',', encoding, fileIndex);
}

// Tells what is wrong with a header row; the hint to another encoding with
// the first heading that is not UTF-8.
void TellHeaderFaults(HeaderRow& h, std::uint16_t fileIndex, bool& hinted, FaultLog& log) {
  if (h.fault) {
    log.Add({fileIndex, h.fault->line}, "header", h.fault->what);
    return;
  }
  for (Fault& f : std::get<std::vector<Fault>>(h.columns)) {
    if (f.what.find("not UTF-8") != std::string::npos) f.what = NotUtf8(f.what, hinted);
    log.Add(f);
  }
}

void ReadFile(const std::string& path, std::uint16_t fileIndex, Encoding encoding, char delimiter,
              Changes& changes, FaultLog& log) {
  std::optional<CsvReader> reader = CsvReader::Open(path);
  if (!reader) {
    log.AddFile(fileIndex, "no such file");
    return;
  }
  if (reader->IsUtf16()) {
    log.AddFile(fileIndex, "the file is UTF-16 text; save it as CSV in UTF-8");
    return;
  }
  char chosen = ',';
  HeaderRow header = FindHeader(*reader, encoding, delimiter, fileIndex, chosen);
  if (!header.found) {
    log.AddFile(fileIndex, "the file holds no header row");
    return;
  }
  bool hinted = encoding != Encoding::Utf8;
  if (!header.Sound()) {
    TellHeaderFaults(header, fileIndex, hinted, log);
    return;
  }
  if (chosen == ';') log.Note(fileIndex, "read as semicolon-separated with decimal commas");
  const FileColumns& columns = std::get<FileColumns>(header.columns);
  RowReader row(columns, fileIndex, chosen == ';', hinted, changes, log);
  std::vector<CsvField> fields;
  std::optional<CsvFault> fault;
  while (reader->Next(fields, fault)) {
    if (fault) {
      log.Add({fileIndex, fault->line}, Heading(columns, fault->field), fault->what);
      continue;
    }
    if (AllEmpty(fields)) continue;
    Decode(fields, encoding);
    row.Read(fields);
  }
}

}  // namespace

void ReadFiles(const std::vector<std::string>& files, Encoding encoding, char delimiter,
               Changes& changes, FaultLog& log) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto file = static_cast<std::uint16_t>(i);
    try {
      ReadFile(files[i], file, encoding, delimiter, changes, log);
    } catch (const FileFault& fault) {
      log.AddFile(file, fault.what());
    }
  }
}

}  // namespace ft::importer
