#include "tools/check/masters.h"

#include <cmath>

#include "records/format.h"
#include "records/master.h"

namespace ft::checker {

namespace {

// Above this many masters the ID index is searched only as far as this.
constexpr std::int64_t MostMasters = 32767;
constexpr float LargestId = 99999;

std::vector<Field> MasterFields() {
  std::vector<Field> fields;
  for (int f = 1; f <= MasterFieldCount; ++f) {
    const RecordField& field = ft::MasterFields[static_cast<std::size_t>(f - 1)];
    const std::string name = field.name.empty() ? "" : ", " + std::string(field.name);
    fields.push_back(FieldOf(field, "field " + std::to_string(f) + name));
  }
  return fields;
}

// The ID of a master is a whole number from 1 to 99999; a field of blanks
// reads as 0, which is no fire fighter's ID. An ID field that is not a
// zero-filled number at all has been reported with the other fields.
void CheckId(std::string_view record, std::int64_t n, FieldCheck& fields, const SetFile& master,
             Report& report) {
  const std::string_view text = MasterIdNumber.In(record);
  if (!fields.Holds(text, Encoding::ZeroFilled)) return;
  const float id = NumberFromText(text);
  if (id >= 1 && id <= LargestId && id == std::floor(id)) return;
  report.Add(master.name, FaultKind::Id,
             Record(n) + "bytes " + std::to_string(MasterIdNumber.offset + 1) + "-" +
                 std::to_string(MasterIdNumber.End()) + " (field " + std::to_string(MasterIdField) +
                 ", " + std::string(MasterIdNumber.name) + ") hold " + Quoted(text) + ", read as " +
                 IdText(id) + ", not an ID number from 1 to " + Shown(LargestId));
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
    CheckId(record, n, fields, master, report);
    table.Add(NumberFromText(MasterIdNumber.In(record)), MasterFighterName.In(record));
  }
  if (table.Count() > MostMasters) {
    report.Add(master.name, FaultKind::Count,
               std::to_string(table.Count()) + " masters, more than the " +
                   std::to_string(MostMasters) + " that can be found by ID");
  }
  return table;
}

}  // namespace ft::checker
