#pragma once
// The drive screen with its capacity question and the estimate of the
// diskettes needed, the formatting help screen, the date screen and the
// wait for the diskette: what the three diskette programs share before the
// copying starts.
#include <string_view>
#include <vector>

#include "diskette/diskette_set.h"
#include "diskette/run_state.h"
#include "form/layout.h"

namespace ft {

// The layout items of the shared screens; each program puts them in its
// own layout table under its own screen identifier.
ScreenLayout DriveScreenLayout(std::string_view screenId);
ScreenLayout DateScreenLayout(std::string_view screenId);
ScreenLayout FormatHelpScreenLayout(std::string_view screenId);

// A source file the estimate measures: its plain name and record length.
struct SourceFile {
  std::string_view name;
  int recordLength;
};

// What a program's drive screen shows and asks; written with designated
// initializers, the members left out keep these defaults.
struct DriveScreenSetup {
  const LayoutTable* table = nullptr;
  int layout = 0;                           // the DriveScreen in the table
  std::string_view title{};                 // written at row 1, column 34
  bool eraseHelpLegend = false;             // the history restore has no help: "F2 = HELP" goes
  bool askCapacity = false;                 // the programs that write diskettes
  int helpLayout = 0;                       // the FormatHelpScreen, 0 when the program has none
  std::vector<SourceFile> estimateFiles{};  // what EstimateDiskettes measures
  std::string_view estimateLine{};          // "TO DO THIS BACKUP" and the like
};

enum class DriveScreenEnd {
  Done,     // drive (and capacity) taken, Enter at the continue prompt
  F1,       // the program's F1 action
  Abandon,  // F3: the program ends
};

// Paints the drive screen and runs its three fields (drive letter,
// capacity, continue) until the loop completes or is left; F2 opens the
// help screen where the program has one. On Done the drive-entered flag is
// set.
DriveScreenEnd RunDriveScreen(DisketteRun& run, const DriveScreenSetup& setup);

// Measures the source files (a missing one is created empty and counts 0),
// sets U and R, and shows how many formatted diskettes the work needs.
void EstimateDiskettes(DisketteRun& run, const std::vector<SourceFile>& files,
                       std::string_view line);

// The calendar test of the date screen: month 1..12, day 1..31 as the month
// allows, February 29 only in a year that is a multiple of 4 (00 counts).
bool ValidDate(int month, int day, int year);

enum class DateEnd { Done, F1 };

// Paints the date screen and asks today's date until "DATE CORRECT (Y/N) _"
// is answered "Y"; sets the DateStamp.
DateEnd AskDate(DisketteRun& run, const LayoutTable& table, int layout);

// Paints the date screen for a program that reads diskettes: only the
// insert prompt remains.
void PaintInsertPrompt(DisketteRun& run, const LayoutTable& table, int layout);

// The wait for the diskette before the copying starts: the run's diskette
// count, cursor hidden at row 1, column 1, then hidden entry at (row,
// column) until Enter alone; false when F1 was pressed.
bool WaitForDiskette(DisketteRun& run, int row = 24, int column = 1);

}  // namespace ft
