#pragma once
// What a program run is given: the console, the printer, the drives and the
// data directory (the current directory of a real run, a temporary one in
// tests). Every data file is opened by its plain name inside that directory.
#include <filesystem>
#include <string_view>

#include "console/console.h"
#include "printer/printer.h"
#include "storage/department_lock.h"
#include "storage/drives.h"

namespace ft {

struct Session {
  Console& console;
  Printer& printer;
  const DriveMap& drives;
  std::filesystem::path dir;
  // The run's hold on the department, where it holds one (a real run; the
  // tests run without): for writing while a program that writes runs.
  DepartmentLock* department = nullptr;
  // The run started at the main menu: the programs hand control back to
  // it. A run started at another program ends where the main menu would
  // be shown.
  bool mainMenu = false;

  std::filesystem::path File(std::string_view name) const { return dir / name; }

  // What a session is made of besides its console, for making one on the
  // console of the run.
  struct Parts {
    Printer& printer;
    const DriveMap& drives;
    std::filesystem::path dir;
    DepartmentLock* department;
  };
};

}  // namespace ft
