// firetrain: the training-records utilities and history reports of the fire
// department. Runs the programs one after another in the current directory.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "app/options.h"
#include "console/scripted_console.h"
#include "console/terminal_console.h"
#include "storage/drives.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/department_lock.h"
#include "printer/printer_destinations.h"

int main(int argc, char** argv) {
  using namespace ft;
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

  const std::filesystem::path dir = std::filesystem::current_path();
  // One run per department: the lock is taken before anything is read or
  // completed here, and held by this process through every hand-over.
  DepartmentLock department;
  try {
    // Held for reading until a program that writes starts: a tool that only
    // reads may come in while the run waits at a menu.
    department = LockDepartment(dir, LockMode::Exclusive, DepartmentAccess::Reading);
  } catch (const FolderInUse& e) {
    std::cerr << "firetrain: the data folder " << dir.string() << " is in use by another run ("
              << HoldersText(e.Holders()) << "); this run ends and changes nothing\n";
    return 1;
  } catch (const Fault& e) {
    std::cerr << "firetrain: " << e.what() << "\n";
    return 1;
  }
  DriveMap drives(dir);
  for (const auto& [letter, folder] : options.drives) {
    // A diskette written into the data folder itself would lay diskette
    // files over the data files of the same names (the history set).
    bool same = false;
    try {
      same = SameFile(dir, folder);
    } catch (const FileFault& fault) {
      std::cerr << "firetrain: --drive " << letter << "=" << folder << ": " << fault.what() << "\n";
      return 1;
    }
    if (same) {
      std::cerr << "firetrain: --drive " << letter << "=" << folder
                << ": the drive cannot be the folder of the data files\n";
      return 1;
    }
    drives.Set(letter, folder);
  }
  std::unique_ptr<Printer> printer =
      MakePrinter(options.printer, dir, options.paper, options.printerCharset);

  RunResult result;
  try {
    if (options.keys) {
      const std::optional<std::string> script =
          ReadTextFile(*options.keys, std::numeric_limits<std::size_t>::max(), Opening::AsNamed);
      if (!script) throw FileFault("--keys " + *options.keys + ": no such file");
      ScriptedConsole console;
      try {
        console.AddKeys(*script);
      } catch (const std::invalid_argument& e) {
        std::cerr << "firetrain: --keys " << *options.keys << ": " << e.what() << "\n";
        return 1;
      }
      Session session{console, *printer, drives, dir, &department};
      result = RunPrograms(session, options.program);
      if (options.screen) {
        std::string screen;
        for (int r = 1; r <= ScreenRows; ++r) screen += console.Row(r) + "\n";
        try {
          WriteTextFile(*options.screen, screen);
        } catch (const FileFault& fault) {
          std::cerr << "firetrain: the screen file cannot be written: " << fault.what() << "\n";
        }
      }
    } else {
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::cerr << "firetrain: needs a terminal (or --keys FILE)\n";
        return 1;
      }
      TerminalConsole console;
      Session session{console, *printer, drives, dir, &department};
      result = RunPrograms(session, options.program);
    }
  } catch (const std::exception& e) {
    result.exitStatus = 1;
    result.message = e.what();
  }
  for (const std::string& notice : result.notices) std::cerr << "firetrain: " << notice << "\n";
  if (!result.message.empty()) std::cerr << "firetrain: " << result.message << "\n";
  // A printout that failed part-way is said instead of where the output
  // went, and the run counts as failed.
  const std::vector<std::string> incomplete = printer->Incomplete();
  for (const std::string& printout : incomplete) std::cerr << "firetrain: " << printout << "\n";
  if (!incomplete.empty()) {
    std::cerr << "firetrain: printed output is incomplete\n";
    if (result.exitStatus == 0) result.exitStatus = 1;
  } else if (printer->Printed()) {
    std::cout << "firetrain: printed output went to " << printer->Describe() << "\n";
  }
  for (const KeptPrintout& kept : printer->Refused()) {
    std::cerr << "firetrain: the printer refused a printout (" << kept.cause << "); it is kept in "
              << (dir / kept.file).string() << "\n";
  }
  return result.exitStatus;
}
