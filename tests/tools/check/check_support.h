#pragma once
// Runs firetrain-check in the test process, and damages a department's
// files byte by byte, so that each kind of fault can be made on its own.
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "records/format.h"
#include "tests/support/folder.h"
#include "tests/support/mbf.h"
#include "tools/check/check.h"

namespace ft::test {

struct CheckRun {
  int status = -1;
  std::string out;
  std::string err;

  // The lines of standard output, without their line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

inline CheckRun Check(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"firetrain-check"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  CheckRun run;
  run.status = checker::RunCheck(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Every file of the folder (and of the folders in it) with its bytes, to
// show that a run changed and created nothing.
inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = std::filesystem::relative(entry.path(), dir).string();
    files[name] = entry.is_regular_file() ? ReadFileBytes(entry.path()) : "(folder)";
  }
  return files;
}

// The bytes of a file at offset (from 0), size of them.
inline std::string BytesAt(const std::filesystem::path& path, std::size_t offset,
                           std::size_t size) {
  return ReadFileBytes(path).substr(offset, size);
}

// Writes bytes over the file's own at offset (from 0).
inline void Poke(const std::filesystem::path& path, std::size_t offset, const std::string& bytes) {
  std::string content = ReadFileBytes(path);
  content.replace(offset, bytes.size(), bytes);
  WriteFileBytes(path, content);
}

inline void Append(const std::filesystem::path& path, const std::string& bytes) {
  WriteFileBytes(path, ReadFileBytes(path) + bytes);
}

// Cuts the last bytes of the file.
inline void CutEnd(const std::filesystem::path& path, std::size_t bytes) {
  const std::string content = ReadFileBytes(path);
  WriteFileBytes(path, content.substr(0, content.size() - bytes));
}

// Swaps `count` records of the file from record a with as many from b.
inline void SwapRecords(const std::filesystem::path& path, std::size_t length, std::size_t a,
                        std::size_t b, std::size_t count = 1) {
  std::string content = ReadFileBytes(path);
  const std::string first = content.substr((a - 1) * length, count * length);
  const std::string second = content.substr((b - 1) * length, count * length);
  content.replace((a - 1) * length, count * length, second);
  content.replace((b - 1) * length, count * length, first);
  WriteFileBytes(path, content);
}

// Counter k (1..10) of a counters file set to value.
inline void SetCounter(const std::filesystem::path& path, int k, float value) {
  Poke(path, static_cast<std::size_t>(4 * (k - 1)), Mbf(value));
}

// "ID 305": the ID of master n as a line shows it.
inline std::string MasterId(const std::filesystem::path& masterFile, std::size_t n) {
  const float id = NumberFromText(BytesAt(masterFile, (n - 1) * 510, 5));
  return "ID " + NumberToText(id);
}

}  // namespace ft::test
