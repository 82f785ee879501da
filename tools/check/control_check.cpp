/*
 * Checks the control record in two passes. The first runs every title and month field through
 * FieldCheck; the second compares each MCS month's number with its abbreviation. The second pass
 * is reached only when the first finds nothing, so a record with bad fields gives one line for all
 * of them, while a readable record gives one line for each month that is wrong.
 */
#include "tools/check/control_check.h"

#include <string>
#include <vector>

#include "records/control.h"

namespace ft::checker {

namespace {

// "category title 12"
Field Numbered(const RecordField& field, int number) {
  return FieldOf(field, std::string(field.name) + " " + std::to_string(number));
}

// The order of the list matters: FieldCheck::Check names the first field in it that fails and only
// counts the others.
std::vector<Field> ControlFields() {
  std::vector<Field> fields;
  for (int i = 1; i <= AchievementTitles; ++i)
    fields.push_back(Numbered(AchievementTitleField(i), i));
  for (int k = 1; k <= CategoryTitles; ++k) fields.push_back(Numbered(CategoryTitleField(k), k));
  for (int m = 1; m <= McsMonths; ++m) fields.push_back(Numbered(McsMonthField(m), m));
  return fields;
}

// Whether MCS month m of the record is a month's number and abbreviation.
bool MonthHolds(std::string_view record, int m) {
  std::string number(McsMonthNumberField(m).In(record));
  const std::string_view abbreviation = McsMonthAbbreviationField(m).In(record);
  if (abbreviation == "   ") return true;
  // The title selection reads the number's text with a blank in front as a
  // leading zero (" 3" is March).
  if (number[0] == ' ') number[0] = '0';
  if (number[0] < '0' || number[0] > '9' || number[1] < '0' || number[1] > '9') return false;
  // " 3" has become "03" by now and gives 0 * 10 + 3 = 3; "13" gives 13, which the range test
  // refuses before MonthAbbreviation is called.
  const int value = (number[0] - '0') * 10 + (number[1] - '0');
  return value >= 1 && value <= 12 && MonthAbbreviation(value) == abbreviation;
}

}  // namespace

void CheckControl(SetFile& control, FieldCheck& fields, Report& report) {
  if (!control.stream) return;
  std::string record;
  if (!control.stream->Read(1, record)) {
    report.Add(control.name, FaultKind::File,
               "record 1 is missing: the file holds no control record");
    return;
  }
  if (const auto wrong = fields.Check(record, ControlFields())) {
    report.Add(control.name, FaultKind::Encoding, Record(1) + *wrong);
    return;
  }
  for (int m = 1; m <= McsMonths; ++m) {
    const RecordField field = McsMonthField(m);
    if (MonthHolds(record, m)) continue;
    // Offsets count from 0 but the lines count bytes from 1, hence the + 1.
    report.Add(control.name, FaultKind::Encoding,
               Record(1) + "bytes " + std::to_string(field.offset + 1) + "-" +
                   std::to_string(field.End()) + " (MCS month " + std::to_string(m) + ") hold " +
                   Quoted(field.In(record)) +
                   ", not a month number \"01\" to \"12\" with its abbreviation, nor a number "
                   "and three blanks");
  }
}

}  // namespace ft::checker
