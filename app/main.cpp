// firetrain: the training-records utilities and history reports of the fire
// department. Runs the programs one after another in the current directory.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "app/options.h"
#include "console/scripted_console.h"
#include "console/terminal_console.h"
#include "printer/printer_destinations.h"
#include "storage/department_lock.h"
#include "storage/drives.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace {

using namespace ft;

// The department held for the run: exclusively, so that a second run is
// refused, with its files held for reading until a program that writes
// starts. False, with the reason told, where it cannot be held.
bool HoldTheDepartment(const std::filesystem::path& dir, DepartmentLock& department) {
  try {
    department = LockDepartment(dir, LockMode::Exclusive, DepartmentAccess::Reading);
    return true;
  } catch (const FolderInUse& e) {
    std::cerr << "firetrain: the data folder " << dir.string() << " is in use by another run ("
              << HoldersText(e.Holders()) << "); this run ends and changes nothing\n";
  } catch (const Fault& e) {
    std::cerr << "firetrain: " << e.what() << "\n";
  }
  return false;
}

// The drive folders of --drive; false, with the reason told, for one that
// is the data folder itself: a diskette written there would lay diskette
// files over the data files of the same names (the history set).
bool SetDrives(const std::filesystem::path& dir, const Options& options, DriveMap& drives) {
  for (const auto& [letter, folder] : options.drives) {
    bool same = false;
    try {
      same = SameFile(dir, folder);
    } catch (const FileFault& fault) {
      std::cerr << "firetrain: --drive " << letter << "=" << folder << ": " << fault.what() << "\n";
      return false;
    }
    if (same) {
      std::cerr << "firetrain: --drive " << letter << "=" << folder
                << ": the drive cannot be the folder of the data files\n";
      return false;
    }
    drives.Set(letter, folder);
  }
  return true;
}

// The last screen of a --keys run, as 25 lines, into the --screen file.
void WriteScreen(const ScriptedConsole& console, const std::string& file) {
  std::string screen;
  for (int r = 1; r <= ScreenRows; ++r) screen += console.Row(r) + "\n";
  try {
    WriteTextFile(file, screen);
  } catch (const FileFault& fault) {
    std::cerr << "firetrain: the screen file cannot be written: " << fault.what() << "\n";
  }
}

// The run on the keys of --keys; std::nullopt, with the reason told, where
// the keys cannot be taken.
std::optional<RunResult> RunOnKeys(Session::Parts parts, const Options& options) {
  const std::optional<std::string> script =
      ReadTextFile(*options.keys, std::numeric_limits<std::size_t>::max(), Opening::AsNamed);
  if (!script) throw FileFault("--keys " + *options.keys + ": no such file");
  ScriptedConsole console;
  try {
    console.AddKeys(*script);
  } catch (const std::invalid_argument& e) {
    std::cerr << "firetrain: --keys " << *options.keys << ": " << e.what() << "\n";
    return std::nullopt;
  }
  Session session{console, parts.printer, parts.drives, parts.dir, parts.department};
  RunResult result = RunPrograms(session, options.program);
  if (options.screen) WriteScreen(console, *options.screen);
  return result;
}

// The run on the terminal; std::nullopt, with the reason told, where there
// is none.
std::optional<RunResult> RunOnTerminal(Session::Parts parts, const Options& options) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "firetrain: needs a terminal (or --keys FILE)\n";
    return std::nullopt;
  }
  TerminalConsole console;
  Session session{console, parts.printer, parts.drives, parts.dir, parts.department};
  return RunPrograms(session, options.program);
}

// The closing lines of the run on standard error and output, and its exit
// status. A printout that failed part-way is said instead of where the
// output went, and the run counts as failed.
int CloseRun(RunResult result, const Printer& printer, const std::filesystem::path& dir) {
  for (const std::string& notice : result.notices) std::cerr << "firetrain: " << notice << "\n";
  if (!result.message.empty()) std::cerr << "firetrain: " << result.message << "\n";
  const std::vector<std::string> incomplete = printer.Incomplete();
  for (const std::string& printout : incomplete) std::cerr << "firetrain: " << printout << "\n";
  if (!incomplete.empty()) {
    std::cerr << "firetrain: printed output is incomplete\n";
    if (result.exitStatus == 0) result.exitStatus = 1;
  } else if (printer.Printed()) {
    std::cout << "firetrain: printed output went to " << printer.Describe() << "\n";
  }
  for (const KeptPrintout& kept : printer.Refused()) {
    std::cerr << "firetrain: the printer refused a printout (" << kept.cause << "); it is kept in "
              << (dir / kept.file).string() << "\n";
  }
  return result.exitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.options) {
    std::cerr << "firetrain: " << parsed.error << "\n" << UsageText();
    return 1;
  }
  const Options& options = *parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "firetrain " << FT_VERSION << "\n";
    return 0;
  }
  std::signal(SIGPIPE, SIG_IGN);

  // One run per department: the lock is taken before anything is read or
  // completed here, and held by this process through every hand-over.
  const std::filesystem::path dir = std::filesystem::current_path();
  DepartmentLock department;
  if (!HoldTheDepartment(dir, department)) return 1;
  DriveMap drives(dir);
  if (!SetDrives(dir, options, drives)) return 1;
  std::unique_ptr<Printer> printer =
      MakePrinter(options.printer, dir, options.paper, options.printerCharset);

  const Session::Parts parts{*printer, drives, dir, &department};
  std::optional<RunResult> result;
  try {
    result = options.keys ? RunOnKeys(parts, options) : RunOnTerminal(parts, options);
    if (!result) return 1;
  } catch (const std::exception& e) {
    result = RunResult{};
    result->exitStatus = 1;
    result->message = e.what();
  }
  return CloseRun(*result, *printer, dir);
}
