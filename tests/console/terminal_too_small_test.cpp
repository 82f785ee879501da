// The message of a terminal smaller than 80 x 25: two rows where they fit,
// broken between words where the window is narrower.
#include <gtest/gtest.h>

#include "console/terminal_console.h"

namespace ft {
namespace {

TEST(TerminalTooSmall, TheMessageBreaksBetweenWords) {
  using Rows = std::vector<std::string>;
  const struct {
    int columns;
    int lines;
    Rows rows;
  } cases[] = {
      {80,
       24,
       {"The screen needs 80 x 25; this terminal is 80 x 24.",
        "Please enlarge the window, or press F1 (or Ctrl+A) to end the run."}},
      {60,
       25,
       {"The screen needs 80 x 25; this terminal is 60 x 25.",
        "Please enlarge the window, or press F1 (or Ctrl+A) to end", "the run."}},
      {24,
       10,
       {"The screen needs 80 x", "25; this terminal is 24", "x 10.", "Please enlarge the",
        "window, or press F1 (or", "Ctrl+A) to end the run."}},
      // A word longer than the row is cut.
      {5, 3, {"The",   "scree", "n",     "needs", "80 x",  "25;", "this", "termi", "nal",
              "is 5",  "x 3.",  "Pleas", "e",     "enlar", "ge",  "the",  "windo", "w, or",
              "press", "F1",    "(or",   "Ctrl+", "A) to", "end", "the",  "run."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TooSmallLines(c.columns, c.lines), c.rows) << c.columns << " x " << c.lines;
  }
}

}  // namespace
}  // namespace ft
