#pragma once
// The one way the tests check what a screen shows: the whole 80 x 25
// screen written out in the test as it stands on the terminal,
//
//   ExpectScreen(h.console, R"(
//   KWS30003                       TRAINING UTILITIES                      F1 = MENU
//   ...                                        (the 25 rows, one a line)
//   )");
//
// The text opens with the line break after R"( and closes with the line
// break of row 25, so that )" stands at the start of the line after it.
// Every row counts, blank ones as empty lines. A row may leave out its
// trailing blanks (editors drop them, and the screen has nothing to tell
// them from): the row is compared as if filled with blanks to column 80,
// so the check is exact all the same. Invisible cells read as blanks, as
// on the terminal.
//
// On a failure the rows that differ are listed, expected and shown, with
// the first column that differs; then the whole screen shown, written as
// an expected screen is.
//
// A table of cases that differ only in the message they give may check
// just the message line with MessageLine, where a whole screen for each
// case would hide what the table is about.
#include <source_location>
#include <string>
#include <string_view>

#include "console/scripted_console.h"

namespace ft::test {

// The screen with nothing on it.
inline constexpr std::string_view BlankScreen =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";

// Checks the screen the console shows now.
void ExpectScreen(const ScriptedConsole& console, std::string_view expected,
                  std::source_location where = std::source_location::current());
// Checks a screen kept as text (ScriptedConsole::ScreenText), such as the
// screen of a pause or one taken while the keys were read, or captured from
// a terminal (its rows ended by line breaks).
void ExpectScreen(std::string_view shown, std::string_view expected,
                  std::source_location where = std::source_location::current());

// The screen as an expected screen is written: each row without its
// trailing blanks, each ended by a line break, after a first line break.
std::string ScreenAsText(std::string_view shown);

// The expected screen with row 1..25 holding text in place of what stands
// there: for a table of cases that show the same screen, each with its own
// line. WithMessage puts the message on row 24.
std::string WithRow(std::string_view expected, int row, std::string_view text);
std::string WithMessage(std::string_view expected, std::string_view message);

// Row 24, where the programs give their messages, without its trailing
// blanks.
std::string MessageLine(const ScriptedConsole& console);
std::string MessageLine(std::string_view shown);

}  // namespace ft::test
