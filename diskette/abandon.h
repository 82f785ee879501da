#pragma once
// Giving a diskette run up at one of its waits. Every wait for a diskette
// takes Enter to go on and offers F1 on the message line to abandon the
// run; a run given up says what became of the files before it ends.
#include <string>
#include <string_view>
#include <vector>

#include "diskette/run_state.h"

namespace ft {

// "OR PRESS 'F1' TO ABANDON THE " and the run's work name.
std::string AbandonLine(const DisketteRun& run);

// Writes the run's diskette count and the abandon line centred on row 24,
// then waits (hidden entry at row 24, column 1) for Enter alone (true) or
// F1 (false); every other key waits on.
bool WaitOrAbandon(DisketteRun& run);

// The wait after a wrong-diskette message: WaitOrAbandon, except that in
// the history restore what is typed is shown, at row 23, column 1.
bool WaitAfterWrongDiskette(DisketteRun& run);

// The closing screen of an abandoned run: the first line centred on row
// 10, the others centred from row 12 on, "PRESS ENTER TO CONTINUE" two rows
// below the last; then waits for Enter or F1.
void ShowAbandoned(DisketteRun& run, const std::vector<std::string>& lines);

// The text within width columns: a longer one is cut at the last blank
// that leaves it within them, never inside a word.
std::string FitToWidth(std::string_view text, int width = 80);

// The column that centres text on a row of 80.
int CentredColumn(std::string_view text);

}  // namespace ft
