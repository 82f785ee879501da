#pragma once
// The message line, the yes/no confirmation and the wait notice.
#include <string>
#include <string_view>

#include "form/form.h"
#include "storage/fault.h"

namespace ft {

// Fits text followed by tail to the 80 columns of the message line. What
// fits is returned as it is. Otherwise a path in text is shown by its last
// name (".../PRINTER.TXT"), and if that is not enough, text ends after its
// last whole word that leaves room for "..." and the tail; the tail is kept
// whole (a file name, " - PRESS ANY KEY"). A word is never cut, unless the
// first word alone is too long for the line.
std::string FitMessage(std::string_view text, std::string_view tail = {});

// The message for a printout that did not reach the printer: head (the
// message's own words and separator) and the fault's cause, fitted to the
// line; a kept printout is named after it ("- KEPT IN PRINTER-RPTMIND-001.TXT"),
// shortened before the cause is ("- KEPT IN ...-001.TXT", then
// "- KEPT ...-001.TXT"), so that the cause is cut only when even that is
// too long.
std::string PrinterFaultMessage(std::string_view head, const PrinterFault& fault);

// The message line for a fault that ended the run of program, asking for a
// key, fitted to the line: a full disk as "DISK FULL - <file> NOT WRITTEN",
// followed by " - DATA FILES UNCHANGED" where the fault says so; any other
// fault as "<program> stopped: <what>"; then " - PRESS ANY KEY".
std::string FaultLine(std::string_view program, const Fault& fault);

// Writes text at row 24, column 1, cursor hidden; nothing is cleared first.
// A text longer than the line is fitted to it (FitMessage).
void ShowMessage(Form& form, std::string_view text);

// Takes the answer to a "(Y/N) _" prompt at the underscore (row, column):
// EnterText of length 1, asked again until it is exactly "Y" or "N", which
// it returns. Backspace in the answer steps form.CurrentField back (so that
// the field loop goes on at the field before) and the answer is asked again.
std::string AskYesNo(Form& form, int row, int column);

// Clears the screen and shows "PLEASE WAIT" at row 12, column 36.
void ShowWaitNotice(Form& form);

}  // namespace ft
