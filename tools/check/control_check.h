#pragma once
// The control record: record 1 of "KWR28000.DAT" / "HST28000.DAT". Its
// titles are padded texts; each MCS month is either a month number "01" to
// "12" (a blank may stand for its leading zero, as the title selection
// reads it) with that month's abbreviation, or three blanks where the month
// was set to 0 (the two digits then keep whatever they held).
#include "tools/check/encodings.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

void CheckControl(SetFile& control, FieldCheck& fields, Report& report);

}  // namespace ft::checker
