#include "tools/check/control_check.h"

#include <string>
#include <vector>

#include "records/control.h"

namespace ft::checker {

namespace {

constexpr int MonthsAt = 176;  // bytes 177-186, counted from 0

std::vector<Field> ControlFields() {
  std::vector<Field> fields;
  for (int i = 0; i < 8; ++i) {
    fields.push_back({8 * i, 8, Encoding::Padded, "achievement title " + std::to_string(i + 1)});
  }
  for (int k = 0; k < 28; ++k) {
    fields.push_back({64 + 4 * k, 4, Encoding::Padded, "category title " + std::to_string(k + 1)});
  }
  for (int m = 0; m < 2; ++m) {
    fields.push_back({MonthsAt + 5 * m, 5, Encoding::Padded, "MCS month " + std::to_string(m + 1)});
  }
  return fields;
}

bool MonthHolds(std::string_view month) {
  std::string number(month.substr(0, 2));
  const std::string_view abbreviation = month.substr(2, 3);
  if (abbreviation == "   ") return true;
  // The title selection reads the number's text with a blank in front as a
  // leading zero (" 3" is March).
  if (number[0] == ' ') number[0] = '0';
  if (number[0] < '0' || number[0] > '9' || number[1] < '0' || number[1] > '9') return false;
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
  for (int m = 0; m < 2; ++m) {
    const std::string_view month = std::string_view(record).substr(MonthsAt + 5 * m, 5);
    if (MonthHolds(month)) continue;
    report.Add(control.name, FaultKind::Encoding,
               Record(1) + "bytes " + std::to_string(MonthsAt + 5 * m + 1) + "-" +
                   std::to_string(MonthsAt + 5 * m + 5) + " (MCS month " + std::to_string(m + 1) +
                   ") hold " + Quoted(month) +
                   ", not a month number \"01\" to \"12\" with its abbreviation, nor a number "
                   "and three blanks");
  }
}

}  // namespace ft::checker
