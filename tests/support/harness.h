#pragma once
// The harness of the tests: whole programs run through the dispatcher in a
// data folder, on a scripted console, with the printed lines in memory.
// It is a template on what differs between tests: the console (one that
// keeps the screens of its pauses, a monkey) and the printer (one that
// fails, a printer file, a print command).
#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/dispatcher.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "printer/printer.h"
#include "storage/drives.h"
#include "tests/support/folder.h"

namespace ft::test {

// Makes the console or the printer of a harness for its data folder: a
// printer file in it, a print command that keeps refused printouts there.
template <typename Make, typename Made>
concept MakerOf = std::invocable<Make&, const std::filesystem::path&> &&
    std::same_as<std::invoke_result_t<Make&, const std::filesystem::path&>, Made>;

// Makes one with no arguments, whatever the folder.
template <typename Made>
struct MadeByDefault {
  Made operator()(const std::filesystem::path&) const { return Made(); }
};

template <typename ConsoleType = ScriptedConsole, typename PrinterType = MemoryPrinter>
class BasicHarness {
  // The data folder comes first: everything below is made for it.
  std::optional<TempDir> temp_;
  std::filesystem::path dir_;

 public:
  // In a fresh temporary folder, removed at the end.
  BasicHarness()
      : BasicHarness(std::nullopt, MadeByDefault<ConsoleType>(), MadeByDefault<PrinterType>()) {}
  // In the folder given, which stays as the runs leave it.
  explicit BasicHarness(std::filesystem::path dir)
      : BasicHarness(std::move(dir), MadeByDefault<ConsoleType>(), MadeByDefault<PrinterType>()) {}
  // In a fresh temporary folder, with the printer made for it.
  template <MakerOf<PrinterType> MakePrinter>
  explicit BasicHarness(MakePrinter makePrinter)
      : BasicHarness(std::nullopt, MadeByDefault<ConsoleType>(), std::move(makePrinter)) {}
  // In the folder given (none: a fresh temporary one), with the console and
  // the printer made for it.
  template <MakerOf<ConsoleType> MakeConsole, MakerOf<PrinterType> MakePrinter>
  BasicHarness(std::optional<std::filesystem::path> dir, MakeConsole makeConsole,
               MakePrinter makePrinter)
      : temp_(TempUnless(dir)),
        dir_(dir ? *dir : temp_->path()),
        console(makeConsole(dir_)),
        printer(makePrinter(dir_)) {}
  BasicHarness(const BasicHarness&) = delete;
  BasicHarness& operator=(const BasicHarness&) = delete;

  ConsoleType console;
  PrinterType printer;
  DriveMap drives{dir_};
  Session session{console, printer, drives, dir_};

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  // Runs from program, after the keys given, until the run ends (normally,
  // or when the keys ran out).
  RunResult Run(const std::string& program, std::string_view keys = {}) {
    console.AddKeys(keys);
    return RunPrograms(session, program);
  }
  std::string Screen() const { return console.ScreenText(); }

 private:
  static std::optional<TempDir> TempUnless(const std::optional<std::filesystem::path>& dir) {
    if (dir) return std::nullopt;
    return std::optional<TempDir>(std::in_place);
  }
};

using Harness = BasicHarness<>;

}  // namespace ft::test
