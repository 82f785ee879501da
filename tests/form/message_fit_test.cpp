// The message line: a message that fits is shown as it is; a longer one is
// shortened on word boundaries to the 80 columns of row 24.
#include <gtest/gtest.h>

#include <cerrno>

#include "console/scripted_console.h"
#include "form/prompts.h"
#include "storage/fault.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

const std::string k80(80, 'X');

TEST(MessageFit, ShortensOnWordBoundariesAndKeepsTheTail) {
  const struct {
    std::string text;
    std::string tail;
    std::string fitted;
  } cases[] = {
      // What fits stays byte for byte, up to the last column.
      {"INVALID ID NO", "", "INVALID ID NO"},
      {k80, "", k80},
      {std::string(64, 'A'), " - PRESS ANY KEY", std::string(64, 'A') + " - PRESS ANY KEY"},
      // Cut after the last whole word that leaves room for the mark.
      {"REPORT NOT PRINTED - lp: The printer or class does not exist and the print "
       "service is not running here",
       "", "REPORT NOT PRINTED - lp: The printer or class does not exist and the print..."},
      // The tail is kept whole; a separator before the mark goes.
      {"REPORT NOT PRINTED - sh: 1: lpx: not found - and some more words of the command",
       " - KEPT IN PRINTER-RPTMCATR-001.TXT",
       "REPORT NOT PRINTED - sh: 1: lpx: not found... - KEPT IN PRINTER-RPTMCATR-001.TXT"},
      // A path gives up its folders first, and the words after it stay.
      {"RPTMIND stopped: the report date file /home/training/records/department/station-4/"
       "HDRREC.DAT cannot be written",
       " - PRESS ANY KEY",
       "RPTMIND stopped: the report date file .../HDRREC.DAT cannot... - PRESS ANY KEY"},
      // An opening mark before a path stays.
      {"BACKREST stopped: drive A (/home/training/records/department/station-4/drives/A) is "
       "in use by another run",
       "", "BACKREST stopped: drive A (.../A) is in use by another run"},
      // Only a first word too long for the line is cut.
      {std::string(100, 'W'), "", std::string(77, 'W') + "..."},
  };
  for (const auto& c : cases) {
    const std::string fitted = FitMessage(c.text, c.tail);
    EXPECT_EQ(fitted, c.fitted) << c.text;
    EXPECT_LE(fitted.size(), 80u) << c.text;
  }
}

TEST(MessageFit, APrinterFaultKeepsItsCauseBeforeTheKeptPrintoutsName) {
  const PrinterFault plain("the printer file PRINTER.TXT cannot be written");
  EXPECT_EQ(PrinterFaultMessage("REPORT NOT PRINTED - ", plain),
            "REPORT NOT PRINTED - the printer file PRINTER.TXT cannot be written");
  // The kept file's name gives way, step by step, before the cause is cut.
  const struct {
    std::string cause;
    std::string message;
  } cases[] = {
      {"sh: 1: lp: not found",
       "REPORT NOT PRINTED - sh: 1: lp: not found - KEPT IN PRINTER-RPTMCATR-012.TXT"},
      {"sh: 1: lpr-station-four: not found",
       "REPORT NOT PRINTED - sh: 1: lpr-station-four: not found - KEPT IN ...-012.TXT"},
      {"sh: 1: lpr-station-four-back: not found",
       "REPORT NOT PRINTED - sh: 1: lpr-station-four-back: not found - KEPT ...-012.TXT"},
      {"lpr: The printer or class does not exist, or the print service is not running",
       "REPORT NOT PRINTED - lpr: The printer or class does not... - KEPT ...-012.TXT"},
  };
  for (const auto& c : cases) {
    const std::string message = PrinterFaultMessage(
        "REPORT NOT PRINTED - ", PrinterFault(c.cause, "PRINTER-RPTMCATR-012.TXT"));
    EXPECT_EQ(message, c.message);
    EXPECT_LE(message.size(), 80u);
  }
}

TEST(MessageFit, ShowMessageFitsTheLine) {
  ScriptedConsole console;
  Form form(console);
  ShowMessage(form,
              "THE LIST WAS NOT PRINTED: the printer file /srv/printouts/training/"
              "station-four/list.txt cannot be opened: Permission denied");
  test::ExpectScreen(console, test::WithMessage(test::BlankScreen,
                                                "THE LIST WAS NOT PRINTED: the printer "
                                                "file .../list.txt cannot be opened..."));
}

// The line of a fault that ended a run: a full disk by the file that could
// not be written, and whether the data files are unchanged, kept whole.
TEST(MessageFit, AFaultLineSaysTheDiskIsFullAndWhetherTheDataAreUnchanged) {
  FileFault full("cannot write", "KWR28002.DAT.NEW", ENOSPC);
  FileFault quota("cannot write", "KWR28005.DAT", EDQUOT);
  FileFault denied("cannot open", "KWR28001.TMP", EACCES);
  FileFault folder("cannot write", "/home/training/records/department/station-4/KWSORTK.DAT",
                   EFBIG);
  const Fault plain("the report date file RPTDAT.DAT cannot be written");
  full.MarkDataUnchanged();
  denied.MarkDataUnchanged();
  const struct {
    const Fault& fault;
    std::string line;
  } cases[] = {
      {full, "DISK FULL - KWR28002.DAT.NEW NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY KEY"},
      {quota, "DISK FULL - KWR28005.DAT NOT WRITTEN - PRESS ANY KEY"},
      {folder, "DISK FULL - .../KWSORTK.DAT NOT WRITTEN - PRESS ANY KEY"},
      // Any other fault as before.
      {denied, "PURGEDEL stopped: cannot open KWR28001.TMP: Permission denied - PRESS ANY KEY"},
      {plain, "PURGEDEL stopped: the report date file RPTDAT.DAT cannot be... - PRESS ANY KEY"},
  };
  for (const auto& c : cases) {
    const std::string line = FaultLine("PURGEDEL", c.fault);
    EXPECT_EQ(line, c.line) << c.fault.what();
    EXPECT_LE(line.size(), 80u) << c.fault.what();
  }
}

}  // namespace
}  // namespace ft
