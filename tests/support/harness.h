#pragma once
// Runs whole programs through the dispatcher on a ScriptedConsole, in a
// temporary data directory, with the printed lines kept in memory.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "app/dispatcher.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "storage/drives.h"
#include "storage/printer.h"

namespace ft::test {

// A fresh directory below the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("firetrain-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct Harness {
  TempDir temp;
  ScriptedConsole console;
  MemoryPrinter printer;
  DriveMap drives{temp.path()};
  Session session{console, printer, drives, temp.path()};

  std::filesystem::path File(const std::string& name) const { return temp.path() / name; }
  // Runs from program until the run ends (normally, or when the keys ran out).
  RunResult Run(const std::string& program) { return RunPrograms(session, program); }
  std::string Screen() const { return console.ScreenText(); }
};

}  // namespace ft::test
