#pragma once
// The working values that the diskette procedures share within one program
// run, with the program's console form and session. Every value starts as
// 0 or empty when a program starts; nothing of it crosses a hand-over.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diskette/diskette_set.h"
#include "diskette/set_count.h"
#include "form/form.h"
#include "form/session.h"
#include "storage/folder_lock.h"

namespace ft {

// A diskette file this run wrote on the diskette it is writing now: its
// name, the DisketteNumber in its header (0 for a file without a header)
// and its length when it was closed. An abandoned run removes them.
struct WrittenDisketteFile {
  std::string name;
  float disketteNumber = 0;
  std::uintmax_t bytes = 0;
};

struct DisketteRun {
  DisketteRun(Session& session, Form& form) : session(session), form(form) {}

  Session& session;
  Form& form;

  // What differs between the three programs.
  // Drawn after every clear of a copy screen (the back-up and restore's
  // file heading); empty in the other programs.
  std::function<void()> showFileHeading;
  // The history restore shows what is typed at its wrong-diskette waits
  // (EnterText at row 23, column 1) instead of taking it hidden.
  bool showTypedAtWrongDiskette = false;
  // The word for the work in the messages of a failed write and of the
  // waits that offer to abandon it ("BACK-UP", "HISTORY TRANSFER",
  // "RESTORE").
  const char* workName = "BACK-UP";

  DriveLetter drive = 0;
  bool driveEntered = false;
  float capacity = 0;          // C, thousands of bytes
  float usable = 0;            // U = UsableCapacity(C)
  float remaining = 0;         // R, planned bytes still free on the current diskette
  int estimatedDiskettes = 0;  // what EstimateDiskettes said the work needs
  // Which diskette of the set the run is at, for its waits.
  DisketteSetCount setCount;
  DateStamp dateStamp = 0;
  float disketteNumber = 0;
  float lastDisketteFlag = 0;
  float expectedNumber = 0;
  DateStamp expectedSetDate = 0;
  int WrongAttempts = 0;
  int ApologyLevel = 0;
  std::int64_t recordCount = 0;  // K of the file being copied
  // The files written on the current diskette; an abandoned write removes
  // those still found in the drive and leaves their number here.
  std::vector<WrittenDisketteFile> writtenHere;
  int removedOnAbandon = 0;
  // The lock on the folder of the drive this run uses (lockedDrive), from
  // its first use to the end of the program or the use of another drive.
  FolderLock driveLock;
  DriveLetter lockedDrive = 0;
};

// Takes the run's drive before its folder is read (Shared) or written
// (Exclusive): a drive whose folder is the data folder is refused
// (DriveRefused), one that another run uses ends this run (FolderInUse),
// both before anything there is touched. A folder that cannot be opened
// (not there yet) is left to the copy procedures to report and is taken at
// the next use.
void UseDrive(DisketteRun& run, LockMode mode);

// Clears the screen, shows the program's file heading (if it has one) and
// "PLEASE WAIT" at row 12, column 36.
void ShowCopyNotice(DisketteRun& run);

// Writes the run's diskette count (DisketteCountText) centred on its row,
// when there is one to tell.
void ShowDisketteCount(DisketteRun& run);

// Writes "RECORD COUNT = " at row 14, column 31 and the count in "#####".
void ShowRecordCount(DisketteRun& run, std::int64_t count);

// The screen after one file is copied: clears it, writes text at row 12,
// column and the run's record count below it, then waits for Enter.
void ShowFileCopied(DisketteRun& run, int column, std::string_view text);

// The closing screen of a run that copied every file: clears it, writes
// text at row 12, column and "PRESS ENTER TO CONTINUE" at row 14, column
// 29, and a note, when there is one, centred on row 17; then waits for
// Enter.
void ShowAllFilesCopied(DisketteRun& run, int column, std::string_view text,
                        std::string_view note = {});

// Refreshes the terminal now and then while a long copy runs: at every
// 256th record (a script does not wait).
void Breathe(Console& console, std::int64_t count);

// A whole number in the print mask of width positions, right-aligned; a
// number wider than the mask is shown whole.
std::string CountInMask(std::int64_t count, int width);

}  // namespace ft
