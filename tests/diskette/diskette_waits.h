#pragma once
// The screens of the diskette programs' waits for a diskette and of an
// abandoned run, written out as they stand on the terminal (see
// tests/support/screen.h).
#include <string>
#include <string_view>

#include "tests/support/screen.h"

namespace ft::test {

// The row of every wait that says which diskette of the set it is at.
inline constexpr int DisketteCountScreenRow = 16;

// A wait's screen with the diskette count on its row ("DISKETTE 2 OF 18",
// "DISKETTE 1 READ"), centred there as the waits centre their lines.
inline std::string WithDisketteCount(std::string_view wait, std::string_view count) {
  const std::string row = std::string((80 - count.size()) / 2, ' ') + std::string(count);
  return WithRow(wait, DisketteCountScreenRow, row);
}

// The diskette count a screen kept as text shows, without the blanks
// around it; empty where its row is blank.
inline std::string DisketteCountShown(std::string_view screen) {
  std::size_t at = 0;
  for (int row = 1; row < DisketteCountScreenRow && at != std::string_view::npos; ++row) {
    at = screen.find('\n', at);
    if (at != std::string_view::npos) ++at;
  }
  if (at == std::string_view::npos) return {};
  std::string_view line = screen.substr(at, screen.find('\n', at) - at);
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  line = line.substr(first);
  return std::string(line.substr(0, line.find_last_not_of(' ') + 1));
}

// The waits for a diskette.

// A diskette of the back-up is full.
constexpr std::string_view BackUpDisketteFull = R"(











        DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY











                      OR PRESS 'F1' TO ABANDON THE BACK-UP

)";

// Enter at the full diskette without changing it.
constexpr std::string_view BackUpFullDisketteStillInTheDrive = R"(









                 THE DISKETTE JUST FILLED IS STILL IN THE DRIVE

        DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY











                      OR PRESS 'F1' TO ABANDON THE BACK-UP

)";

// The full diskette back in the drive after a write that failed.
constexpr std::string_view BackUpFullDisketteBackInTheDrive = R"(











                 THE DISKETTE JUST FILLED IS STILL IN THE DRIVE











                      OR PRESS 'F1' TO ABANDON THE BACK-UP

)";

// The first diskette of a file holds no part of it.
constexpr std::string_view RestoreFileNotOnTheDiskette = R"(








             WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE



           PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY










                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// Diskette 2 offered where a file begins.
constexpr std::string_view RestoreWrongFirstDiskette = R"(








           WRONG DISKETTE - THIS IS DISKETTE NUMBER  2

           EXPECTING DISKETTE NUMBER  1

           PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY










                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// The next diskette of a file is wanted.
constexpr std::string_view RestoreEndOfDiskette = R"(











        END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY











                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// The diskette offered to go on with a file holds no part of it.
constexpr std::string_view RestoreContinuationNotOnTheDiskette = R"(








             WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE














                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// Diskette 1 offered again where diskette 2 is wanted.
constexpr std::string_view RestoreWrongContinuation = R"(








          WRONG DISKETTE - THIS IS DISKETTE NUMBER  1

          EXPECTING DISKETTE NUMBER  2

          PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY










                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// The wrong diskette offered a second time.
constexpr std::string_view RestoreStillNotTheRightOne = R"(











                     STILL NOT THE RIGHT ONE - TRY AGAIN!!











                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// The wrong diskette offered a third time, and every time after.
constexpr std::string_view RestoreTellingTheBoss = R"(











         IF YOU DON'T GET IT RIGHT THIS TIME,  I'M TELLING YOUR BOSS!!











                      OR PRESS 'F1' TO ABANDON THE RESTORE

)";

// A diskette of the history transfer is full.
constexpr std::string_view YearEndDisketteFull = R"(











        DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY











                 OR PRESS 'F1' TO ABANDON THE HISTORY TRANSFER

)";

// The closing screens of an abandoned run.

// A back-up abandoned with its full diskette in the drive, which it cleared.
constexpr std::string_view BackUpAbandonedDisketteCleared = R"(









           THE BACK-UP WAS ABANDONED - THE DATA FILES ARE UNCHANGED.

          THE DISKETTES WRITTEN SO FAR DO NOT HOLD A COMPLETE BACK-UP.
             ITS FILES WERE REMOVED FROM THE DISKETTE IN THE DRIVE.

                            PRESS ENTER TO CONTINUE










)";

// A back-up abandoned with another diskette in the drive.
constexpr std::string_view BackUpAbandoned = R"(









           THE BACK-UP WAS ABANDONED - THE DATA FILES ARE UNCHANGED.

          THE DISKETTES WRITTEN SO FAR DO NOT HOLD A COMPLETE BACK-UP.

                            PRESS ENTER TO CONTINUE











)";

// A restore abandoned.
constexpr std::string_view RestoreAbandoned = R"(









                           THE RESTORE WAS ABANDONED.

              THE DATA FILES ARE AS THEY WERE BEFORE THE RESTORE.

                            PRESS ENTER TO CONTINUE











)";

// A history transfer abandoned with its full diskette in the drive.
constexpr std::string_view TransferAbandoned = R"(









         THE HISTORY TRANSFER WAS ABANDONED - NO FILE WAS TRANSFERRED.

        THE DISKETTES WRITTEN SO FAR DO NOT HOLD A COMPLETE HISTORY SET.
             ITS FILES WERE REMOVED FROM THE DISKETTE IN THE DRIVE.

                            PRESS ENTER TO CONTINUE










)";

// A history restore abandoned.
constexpr std::string_view HistoryRestoreAbandoned = R"(









                           THE RESTORE WAS ABANDONED.

             THE HISTORY FILES ARE AS THEY WERE BEFORE THE RESTORE.

                            PRESS ENTER TO CONTINUE











)";

}  // namespace ft::test
