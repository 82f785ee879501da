/*
 * Walks the master file from record 1 to its end, testing each record against one field layout and
 * copying its ID and name into a MasterTable. A record with a bad field still gets its row, so row
 * n stays master n for the checks that look masters up by number. IdText and NameText word those
 * values for the report lines.
 */
#include "tools/check/masters.h"

#include "records/format.h"
#include "records/master.h"

namespace ft::checker {

namespace {

// Above this many masters the ID index is searched only as far as this.
constexpr std::int64_t MostMasters = 32767;

// Each offset is the sum of the widths before it, so the fields must be visited in record order.
std::vector<Field> MasterFields() {
  std::vector<Field> fields;
  int offset = 0;
  for (int f = 1; f <= MasterFieldCount; ++f) {
    const int width = MasterFieldWidth(f);
    std::string name = f == 1 ? "ID number" : f == 2 ? "name" : f == 58 ? "deleted mark" : "";
    name = "field " + std::to_string(f) + (name.empty() ? "" : ", " + name);
    fields.push_back({offset, width,
                      MasterFieldIsNumber(f) ? Encoding::ZeroFilled : Encoding::Padded,
                      std::move(name)});
    offset += width;
  }
  return fields;
}

}  // namespace

void MasterTable::Add(float id, std::string_view name) {
  ids_.push_back(id);
  names_.append(name.substr(0, NameWidth));
  // Pads a short name with blanks, because Name(n) slices at fixed steps: after three masters
  // names_ holds 60 characters, and the third begins at 40.
  names_.resize(ids_.size() * NameWidth, ' ');
}

std::string IdText(float id) { return "ID " + Shown(id); }

std::string NameText(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return Quoted(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

std::optional<MasterTable> CheckMasters(SetFile& master, FieldCheck& fields, Report& report) {
  if (!master.stream) return std::nullopt;
  const std::vector<Field> layout = MasterFields();
  MasterTable table;
  std::string record;
  for (std::int64_t n = 1; master.stream->Read(n, record); ++n) {
    if (const auto wrong = fields.Check(record, layout)) {
      report.Add(master.name, FaultKind::Encoding, Record(n) + *wrong);
    }
    table.Add(NumberFromText(std::string_view(record).substr(0, 5)),
              std::string_view(record).substr(5, NameWidth));
  }
  if (table.Count() > MostMasters) {
    report.Add(master.name, FaultKind::Count,
               std::to_string(table.Count()) + " masters, more than the " +
                   std::to_string(MostMasters) + " that can be found by ID");
  }
  return table;
}

}  // namespace ft::checker
