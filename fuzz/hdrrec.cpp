// The report date that the report menu hands to a report program:
// "HDRREC.DAT" of any bytes in a small sample department with its history
// set, and a report program (the annual activity of all personnel, which
// prints a page for every fire fighter) started through the dispatcher on
// a ScriptedConsole. The run ends by itself, and:
// - "HDRREC.DAT" is gone at the end, whatever it held, and nothing else in
//   the data folder, nor outside it, has changed;
// - a report printed has the date in the heading of every page, one that
//   the file's first line can give; a file whose first line is a date
//   beyond doubt is printed under that date;
// - a report not printed says on the screen that there is no report date.
//
// Input: the bytes of "HDRREC.DAT".
#include <chrono>
#include <string>
#include <string_view>

#include "app/dispatcher.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/report_dates.h"
#include "printer/printer.h"
#include "tools/sample/sample.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

// Keeps the screens of the pauses: the message a program shows before its
// hand-over is seen only there.
class PausingConsole : public ScriptedConsole {
 public:
  void Pause(std::chrono::milliseconds duration) override {
    if (duration.count() > 0) paused += ScreenText();
  }
  std::string paused;
};

const Tree& Department() {
  static const Tree tree = [] {
    const std::filesystem::path d = FreshFolder("department");
    MakeSampleDepartment(d, {.fighters = 3, .deleted = 1, .seed = 7, .history = true});
    return Snapshot(d);
  }();
  return tree;
}

// Every page is headed by the date, "DATE MM-DD-YY" from column 58.
void CheckPrinted(const std::vector<std::string>& lines, std::string_view line) {
  int headings = 0;
  for (const std::string& printed : lines) {
    if (printed.find("PAGE ") == std::string::npos) continue;
    const std::optional<DateFields> date = printed.size() > 62 && printed.substr(57, 5) == "DATE "
                                               ? PrintedDate(printed, 62)
                                               : std::nullopt;
    if (!date) Fail("a page heading without its date: " + Printable(printed));
    CheckPrintedDate(line, *date);
    ++headings;
  }
  Check(headings >= 2, "a printed report has a page for each fire fighter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  RunFolders folders("hdrrec");
  WriteTree(folders.data, Department());
  WriteBytes(folders.outside / "HDRREC.DAT", "a file outside the data folder");
  const Tree outsideBefore = Snapshot(folders.outside);
  const Tree before = Snapshot(folders.data);
  WriteBytes(folders.data / "HDRREC.DAT", bytes);

  PausingConsole console;
  MemoryPrinter printer;
  Session session{console, printer, folders.drives, folders.data};
  // All personnel; then the closing question and the report menu run out of keys.
  console.AddKeys("Y");
  const RunResult result = RunPrograms(session, "RPTAIND");

  Check(result.exitStatus == 0 || result.exitStatus == 1 || result.exitStatus == 3,
        "the run ends with one of its exit statuses");
  Check(!result.started.empty() && result.started[0] == "RPTAIND", "the report is started");
  if (Snapshot(folders.outside) != outsideBefore) {
    Fail("outside the data folder " + Difference(outsideBefore, Snapshot(folders.outside)));
  }
  const Tree after = Snapshot(folders.data);
  if (after != before) Fail("the data folder at the end: " + Difference(before, after));
  const std::string_view line = FirstDateLine(bytes);
  if (printer.lines.empty()) {
    if (PlainDate(line)) Fail("a date beyond doubt is refused");
    if (console.paused.find("NO REPORT DATE (HDRREC.DAT)") == std::string::npos) {
      Fail("a report not printed does not say why: " + result.message);
    }
    return 0;
  }
  CheckPrinted(printer.lines, line);
  return 0;
}
