/*
 * Splits screen texts into rows and compares a shown screen with the expected one, row by row.
 * ReadExpected checks the form of the expected text first, and both ExpectScreen and WithRow rely
 * on it, so a malformed text becomes a test failure instead of a comparison of wrong rows. The
 * rows are views into the texts passed in, so those texts must outlive them.
 */
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"

namespace ft::test {
namespace {

// Gives one row more than there are line breaks: an empty text is one empty row, and a final line
// break adds an empty row at the end.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::string_view TrimEnd(std::string_view row) {
  const std::size_t last = row.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : row.substr(0, last + 1);
}

// The rows of an expected screen, or why the text is not one.
std::string ReadExpected(std::string_view expected, std::vector<std::string_view>& rows) {
  if (expected.empty() || expected.front() != '\n' || expected.back() != '\n') {
    return "an expected screen opens with a line break after R\"( and closes with the line "
           "break of row 25";
  }
  // Drops the opening and the closing line break, which belong to no row: the 26 line breaks of
  // BlankScreen become 24, which separate 25 rows. A lone line break gives one empty row and is
  // refused by the count below.
  rows = Lines(expected.substr(1, expected.size() - 2));
  if (rows.size() != static_cast<std::size_t>(ScreenRows)) {
    return "the expected screen has " + std::to_string(rows.size()) + " rows, a screen has " +
           std::to_string(ScreenRows);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > static_cast<std::size_t>(ScreenColumns)) {
      return "row " + std::to_string(r + 1) + " of the expected screen has " +
             std::to_string(rows[r].size()) + " characters, a row has " +
             std::to_string(ScreenColumns);
    }
  }
  return "";
}

// Takes the index from 0 and pads single digits, so index 8 gives "row  9" and index 9 gives "row
// 10", and the list stays aligned.
std::string RowNumber(std::size_t r) { return (r < 9 ? "row  " : "row ") + std::to_string(r + 1); }

}  // namespace

std::string ScreenAsText(std::string_view shown) {
  std::string text = "\n";
  for (std::string_view row : Lines(shown)) {
    text += TrimEnd(row);
    text += '\n';
  }
  return text;
}

void ExpectScreen(const ScriptedConsole& console, std::string_view expected,
                  std::source_location where) {
  // Hands on the caller's place; the default argument would name this line instead.
  ExpectScreen(console.ScreenText(), expected, where);
}

void ExpectScreen(std::string_view shown, std::string_view expected, std::source_location where) {
  // A capture of a terminal ends its last row with a line break.
  if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
  std::vector<std::string_view> rows;
  std::string failure = ReadExpected(expected, rows);
  const std::vector<std::string_view> shownRows = Lines(shown);
  if (failure.empty() && shownRows.size() != rows.size()) {
    failure = "the screen shown has " + std::to_string(shownRows.size()) + " rows";
  }
  if (failure.empty()) {
    int differing = 0;
    std::string listed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::string_view row = TrimEnd(shownRows[r]);
      if (TrimEnd(rows[r]) == row) continue;
      ++differing;
      std::size_t column = 0;
      while (column < row.size() && column < rows[r].size() && row[column] == rows[r][column]) {
        ++column;
      }
      listed += RowNumber(r) + ", from column " + std::to_string(column + 1) + ":\n";
      listed += "  expected |" + std::string(TrimEnd(rows[r])) + "|\n";
      listed += "  shown    |" + std::string(row) + "|\n";
    }
    if (differing == 0) return;
    failure = "the screen differs from the one expected in " + std::to_string(differing) +
              (differing == 1 ? " row" : " rows") + ":\n" + listed;
  }
  // Records a failure without ending the test, so later checks still run.
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << failure << "\nThe screen shown:\nR\"(" << ScreenAsText(shown) << ")\"";
}

std::string WithRow(std::string_view expected, int row, std::string_view text) {
  // A text that is no screen is left for ExpectScreen to refuse; a row
  // that is not on the screen makes one that it refuses.
  std::vector<std::string_view> rows;
  if (!ReadExpected(expected, rows).empty()) return std::string(expected);
  // The empty text has no opening line break, so ReadExpected refuses it.
  if (row < 1 || row > ScreenRows) return std::string();
  std::string screen = "\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The text goes in unchecked: one longer than a row, or with a line break in it, is refused
    // when ExpectScreen reads the result.
    screen += r + 1 == static_cast<std::size_t>(row) ? text : rows[r];
    screen += '\n';
  }
  return screen;
}

std::string WithMessage(std::string_view expected, std::string_view message) {
  return WithRow(expected, 24, message);
}

std::string MessageLine(const ScriptedConsole& console) {
  return MessageLine(console.ScreenText());
}

std::string MessageLine(std::string_view shown) {
  const std::vector<std::string_view> rows = Lines(shown);
  // Index 23 is row 24; a text with fewer rows, such as the empty one of a console that never
  // paused, gives an empty message.
  return rows.size() >= 24 ? std::string(TrimEnd(rows[23])) : std::string();
}

}  // namespace ft::test
