// The report date that the ID-number listing keeps across its sort:
// "RPTDAT.DAT" of any bytes. In a small sample department the list is asked
// for through the dispatcher on a ScriptedConsole (July 4th, 1989), and
// when IDFIND starts again after the record sort the date file it kept is
// replaced by the input; then the keys run out. The run ends by itself,
// and:
// - nothing outside the data folder has changed;
// - a list printed is headed by a date that the file's first line can
//   give, the date of a first line that is a date beyond doubt, and the
//   data folder is the department as it was: the date file, the work list
//   and the sort request gone;
// - a list not printed is asked for again with the date ("THE REPORT DATE
//   WAS LOST"), the date file gone and the work list kept for it.
//
// Input: the bytes of "RPTDAT.DAT".
#include <string>
#include <string_view>

#include "app/dispatcher.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/report_dates.h"
#include "printer/printer.h"
#include "records/files.h"
#include "tools/sample/sample.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

// Puts the input in place of the date file when the third program of the
// run starts: IDFIND again, after the record sort.
class SwappingPrinter : public MemoryPrinter {
 public:
  SwappingPrinter(std::filesystem::path dir, std::string_view bytes)
      : dir_(std::move(dir)), bytes_(bytes) {}
  void BeginRun(std::string_view program) override {
    if (runs_++ == 2) {
      if (program != "IDFIND") Fail("after the sort " + std::string(program) + " is started");
      if (!std::filesystem::exists(dir_ / WorkDetailFile)) Fail("the list made no work list");
      WriteBytes(dir_ / ReportDateFile, bytes_);
    }
    MemoryPrinter::BeginRun(program);
  }
  int Runs() const { return runs_; }

 private:
  std::filesystem::path dir_;
  std::string_view bytes_;
  int runs_ = 0;
};

const Tree& Department() {
  static const Tree tree = [] {
    const std::filesystem::path d = FreshFolder("department");
    MakeSampleDepartment(d, {.fighters = 3, .deleted = 1, .seed = 7, .history = false});
    return Snapshot(d);
  }();
  return tree;
}

// Every page is headed by the date, "MM-DD-YY" from column 61.
void CheckListDate(const std::vector<std::string>& lines, std::string_view line) {
  int headings = 0;
  for (const std::string& printed : lines) {
    if (printed.find("ID NUMBERS BY NAME") == std::string::npos) continue;
    const std::optional<DateFields> date = PrintedDate(printed, 60);
    if (!date) Fail("a page of the list without its date: " + Printable(printed));
    CheckPrintedDate(line, *date);
    ++headings;
  }
  Check(headings >= 1, "the list printed has a heading");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  RunFolders folders("rptdat");
  WriteTree(folders.data, Department());
  WriteBytes(folders.outside / "RPTDAT.DAT", "a file outside the data folder");
  const Tree outsideBefore = Snapshot(folders.outside);

  ScriptedConsole console;
  SwappingPrinter printer(folders.data, bytes);
  Session session{console, printer, folders.drives, folders.data};
  console.AddKeys("2070489Y");
  const RunResult result = RunPrograms(session, "IDFIND");

  Check(result.exitStatus == 3, "the run ends when its keys run out");
  Check(printer.Runs() == 3, "the list goes from IDFIND to the sort and back");
  if (Snapshot(folders.outside) != outsideBefore) {
    Fail("outside the data folder " + Difference(outsideBefore, Snapshot(folders.outside)));
  }
  Tree after = Snapshot(folders.data);
  const std::string_view line = FirstDateLine(bytes);
  if (printer.lines.empty()) {
    if (PlainDate(line)) Fail("a date beyond doubt is refused");
    if (console.ScreenText().find("THE REPORT DATE WAS LOST") == std::string::npos) {
      Fail("a list not printed does not ask for the date: " + result.message);
    }
    if (after.erase(std::string(WorkDetailFile)) == 0) Fail("the work list is not kept");
    if (after != Department()) Fail("a date refused: " + Difference(Department(), after));
    return 0;
  }
  CheckListDate(printer.lines, line);
  if (after != Department()) Fail("a list printed: " + Difference(Department(), after));
  return 0;
}
