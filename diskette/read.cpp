/*
 * Copies one file back from the diskettes it is spread over. OpenFirstDiskette makes one attempt
 * at the diskette where the file starts; ReadDisketteFile then copies the data records and calls
 * NextDisketteForRead while the current header says the file goes on. The run carries the expected
 * diskette number and set date between them, and ReadDisketteFile takes the date from the diskette
 * it is handed, so that one must have been accepted first. The finished copy stays under its
 * beside name; the target itself is not touched here.
 */
#include "diskette/read.h"

#include <string>

#include "diskette/abandon.h"
#include "diskette/entry_variants.h"
#include "form/entry.h"
#include "form/layout.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft {

// An absent file, one without a header record and one whose header cannot be read all give
// nullopt, so callers treat them alike as a wrong diskette. Only the header read is guarded: a
// fault raised before it goes on to the caller.
std::optional<OpenedDiskette> OpenDisketteFile(DisketteRun& run, const DisketteFile& file) {
  UseDrive(run, LockMode::Shared);
  std::optional<DisketteReader> reader =
      DisketteReader::Open(DisketteFilePath(run.session, run.drive, file.name), file.recordLength);
  if (!reader || reader->RecordCount() < 1) return std::nullopt;
  std::string record;
  try {
    if (!reader->Read(1, record)) return std::nullopt;
  } catch (const FileFault&) {
    return std::nullopt;
  }
  return OpenedDiskette{std::move(*reader), UnpackDisketteHeader(record)};
}

bool ConfirmDiskette(DisketteRun& run, const DisketteHeader& header) {
  Form& form = run.form;
  Console& console = form.console;
  WriteAt(console, 14, 23, "THIS BACK-UP WAS CREATED ON " + DateStampShown(header.SetDate, '-'));
  WriteAt(console, 15, 23, "IS THIS THE CORRECT DISKETTE? (Y/N) _");
  for (;;) {
    std::string previous;
    // The entry lies on the underscore of the prompt, its 37th character: 23 + 36 = 59. An entry
    // not ended by Enter, or any answer but Y or N, asks again with an empty field.
    const std::string answer = EnterText(form, 15, 59, 1, previous);
    if (form.EntryStatus != StatusEnter) continue;
    if (answer == "Y") return true;
    if (answer == "N") return false;
  }
}

// opened holds a diskette only when the result is Accepted; the other results leave it empty.
// Wrong means the user pressed Enter after the message, and trying again is left to the caller.
FirstDiskette OpenFirstDiskette(DisketteRun& run, const DisketteFile& file, bool confirm,
                                std::optional<OpenedDiskette>& opened) {
  Console& console = run.form.console;
  run.expectedNumber = 1;
  opened = OpenDisketteFile(run, file);
  if (!opened) {
    console.Clear();
    WriteAt(console, 9, 14, "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE");
  } else if (opened->header.DisketteNumber != 1) {
    // Copied out because the header goes away with the reset below, and the message still needs
    // the number.
    const float number = opened->header.DisketteNumber;
    opened.reset();
    console.Clear();
    WriteAt(console, 9, 12,
            "WRONG DISKETTE - THIS IS DISKETTE NUMBER " + StandardNumberForm(number));
    WriteAt(console, 11, 12, "EXPECTING DISKETTE NUMBER " + StandardNumberForm(1));
  } else {
    if (confirm && !ConfirmDiskette(run, opened->header)) {
      opened.reset();
      return FirstDiskette::Declined;
    }
    // The set's first diskette, or the one the previous file ended on.
    if (run.setCount.diskette == 0) run.setCount.diskette = 1;
    return FirstDiskette::Accepted;
  }
  WriteAt(console, 13, 12, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
  if (!WaitAfterWrongDiskette(run)) return FirstDiskette::Abandoned;
  return FirstDiskette::Wrong;
}

namespace {

// The right diskette at last: the words that close the wrong attempts, if
// there were some, then the copy notice; the set's count moves on to it.
void AcceptNextDiskette(DisketteRun& run) {
  Console& console = run.form.console;
  // The level is still 0 when the right diskette came at once or after a single wrong one, so no
  // words are shown then.
  if (run.ApologyLevel == 1 || run.ApologyLevel == 2) {
    console.Clear();
    if (run.ApologyLevel == 1) {
      WriteAt(console, 12, 24, "THANKS - I KNEW YOU COULD DO IT!!");
    } else {
      WriteAt(console, 12, 20, "I WOULDN'T TELL YOUR BOSS - ONLY JOKING!!");
    }
    console.Pause(std::chrono::milliseconds(1000));
  }
  // Cleared so that the next change of diskette starts again with the plain message.
  run.WrongAttempts = 0;
  run.ApologyLevel = 0;
  run.setCount.diskette += 1;
  ShowCopyNotice(run);
}

}  // namespace

std::optional<OpenedDiskette> NextDisketteForRead(DisketteRun& run, const DisketteFile& file) {
  Form& form = run.form;
  Console& console = form.console;
  console.Clear();
  WriteAt(console, 12, 9, "END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY");
  // Raised once for each change, outside the loop, so wrong attempts do not move the number that
  // is waited for.
  run.expectedNumber += 1;
  if (!WaitOrAbandon(run)) return std::nullopt;
  for (;;) {
    std::optional<OpenedDiskette> offered = OpenDisketteFile(run, file);
    if (!offered) {
      console.Clear();
      WriteAt(console, 9, 14, "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE");
      // A diskette without the file does not count as a wrong attempt, so the next message is no
      // sharper for it.
      if (!WaitOrAbandon(run)) return std::nullopt;
      continue;
    }
    const DisketteHeader& header = offered->header;
    // Both must match, since a diskette of another set can carry the right number. The number is
    // reported first: with 2 of 120586 expected, a diskette 3 gets the number message whatever its
    // date, and a 2 of 11587 the date message.
    if (header.DisketteNumber == run.expectedNumber && header.SetDate == run.expectedSetDate) {
      AcceptNextDiskette(run);
      return std::move(*offered);
    }
    console.Clear();
    if (run.WrongAttempts == 0) {
      if (header.DisketteNumber != run.expectedNumber) {
        WriteAt(console, 9, 11,
                "WRONG DISKETTE - THIS IS DISKETTE NUMBER " +
                    StandardNumberForm(header.DisketteNumber));
        WriteAt(console, 11, 11,
                "EXPECTING DISKETTE NUMBER " + StandardNumberForm(run.expectedNumber));
      } else {
        WriteAt(console, 9, 11,
                "WRONG DISKETTE - THIS DISKETTE IS DATED: " + DateStampShown(header.SetDate, '/'));
        WriteAt(console, 11, 11,
                "EXPECTING DISKETTE DATED: " + DateStampShown(run.expectedSetDate, '/'));
      }
      WriteAt(console, 13, 11, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
      // header refers into offered, so the messages that use it must be written before this.
      offered.reset();
      if (!WaitAfterWrongDiskette(run)) return std::nullopt;
      run.WrongAttempts = 1;
    } else if (run.WrongAttempts == 1) {
      WriteAt(console, 12, 22, "STILL NOT THE RIGHT ONE - TRY AGAIN!!");
      offered.reset();
      if (!WaitOrAbandon(run)) return std::nullopt;
      run.WrongAttempts = 2;
      run.ApologyLevel = 1;
    } else {
      WriteAt(console, 12, 10, "IF YOU DON'T GET IT RIGHT THIS TIME,  I'M TELLING YOUR BOSS!!");
      offered.reset();
      if (!WaitOrAbandon(run)) return std::nullopt;
      // WrongAttempts stays at 2, so each further wrong diskette comes back to this message.
      run.ApologyLevel = 2;
    }
  }
}

ReadEnd ReadDisketteFile(DisketteRun& run, OpenedDiskette& opened, const DisketteFile& file,
                         std::string_view target) {
  Console& console = run.form.console;
  run.expectedSetDate = opened.header.SetDate;
  run.expectedNumber = 1;
  ShowCopyNotice(run);

  const std::string beside = BesideName(target);
  RecordFile output = CreateRecordFile(run.session.File(beside), file.recordLength);
  std::int64_t count = 0;
  // Runs on across diskettes, while each diskette is read from its record 2 because record 1 is
  // the header. If the first holds 101 records, they fill 1 to 100 and record 2 of the next
  // becomes 101.
  std::int64_t place = 1;
  std::string record;
  try {
    for (;;) {
      const std::int64_t records = opened.reader.RecordCount();
      for (std::int64_t n = 2; n <= records; ++n) {
        opened.reader.Read(n, record);
        ++count;
        ShowRecordCount(run, count);
        Breathe(console, count);
        output.WriteRecord(place++, record);
      }
      if (opened.header.LastDisketteFlag != 0) break;
      std::optional<OpenedDiskette> next = NextDisketteForRead(run, file);
      if (!next) {
        // Abandoned: the target stays as it was, and nothing of the new
        // content is left beside it.
        output.Close();
        RemoveFile(run.session.File(beside));
        run.recordCount = count;
        return ReadEnd::Abandoned;
      }
      // Replaces reader and header together, so the next round counts the new diskette's records
      // and tests its own last-diskette flag.
      opened = std::move(*next);
    }
    // Closed inside the try, so a fault on closing also removes the unfinished copy.
    output.Close();
  } catch (...) {
    // Stopped by a fault (a full disk): nothing of the new content stays
    // beside the target either; the fault is what is reported.
    try {
      // A Fault from this clean-up is swallowed, so that the rethrow below hands on the first one.
      output.Close();
    } catch (const Fault&) {
    }
    try {
      RemoveFile(run.session.File(beside));
    } catch (const Fault&) {
    }
    throw;
  }
  run.recordCount = count;
  return ReadEnd::Read;
}

}  // namespace ft
