#pragma once
// What the fuzz targets share: the check that stops a run on a broken
// property, a folder of the process's own for the files a target makes, the
// bytes of files and whole folders, and the cutting of an input into parts.
//
// The targets are not layers: like the tests, they reach the file system
// directly to set up folders and to look at what a run left in them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ft::fuzz {

// Stops the run on a broken property: libFuzzer keeps the input that broke
// it as a crash file, and the message says which property it was.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** property broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The text with every byte outside printable ASCII shown as \xNN, for messages.
inline std::string Printable(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte <= '~' && byte != '\\') {
      out.push_back(c);
    } else {
      out += "\\x";
      out.push_back(Hex[byte >> 4]);
      out.push_back(Hex[byte & 15]);
    }
  }
  return out;
}

// A folder of this process's own, firetrain-fuzz-<process id>, made at the
// first call: in memory (/dev/shm) where the machine has it, since a target
// writes files for every input, else in the system's temporary folder. It is
// removed when the process ends by exit; libFuzzer may end it otherwise, and
// so fuzz/run.sh removes it too, and every start removes those of processes
// that are gone.
inline const std::filesystem::path& ProcessFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("firetrain-fuzz-", 0) != 0) continue;
      const std::string pid = name.substr(15);
      if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
      if (!std::filesystem::exists("/proc/" + pid, ec)) std::filesystem::remove_all(entry, ec);
    }
    const std::filesystem::path own = base / ("firetrain-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(own, ec);
    if (!std::filesystem::create_directory(own, ec)) Fail("cannot make " + own.string());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ProcessFolder(), ec);
    });
    return own;
  }();
  return folder;
}

// The folder of that name inside ProcessFolder(), new and empty.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path folder = ProcessFolder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + path.string());
}

// What stands in a folder, every level of it: each name (relative, "/"
// between levels) with "file " and its bytes, "folder", "link " and where
// it leads, or "other". Links are not followed.
using Tree = std::map<std::string, std::string>;

inline Tree Snapshot(const std::filesystem::path& dir) {
  Tree tree;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(dir))) return tree;
  const std::size_t prefix = (dir / "").string().size();
  for (auto it = std::filesystem::recursive_directory_iterator(dir);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().string().substr(prefix);
    const auto status = it->symlink_status();
    if (std::filesystem::is_symlink(status)) {
      tree[name] = "link " + std::filesystem::read_symlink(it->path()).string();
    } else if (std::filesystem::is_directory(status)) {
      tree[name] = "folder";
    } else if (std::filesystem::is_regular_file(status)) {
      tree[name] = "file " + ReadBytes(it->path());
    } else {
      tree[name] = "other";
    }
  }
  return tree;
}

// The first difference between two snapshots, for a message; empty when none.
inline std::string Difference(const Tree& before, const Tree& after) {
  for (const auto& [name, what] : before) {
    const auto found = after.find(name);
    if (found == after.end()) return name + " is gone";
    if (found->second != what) return name + " changed";
  }
  for (const auto& [name, what] : after) {
    if (!before.count(name)) return name + " appeared";
  }
  return "";
}

// The input cut at every separator; the last part is what follows the last
// separator. At most `most` parts: the last one then holds the rest.
inline std::vector<std::string_view> Parts(std::string_view data, std::string_view separator,
                                           std::size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    const std::size_t at = data.find(separator);
    if (at == std::string_view::npos) break;
    parts.push_back(data.substr(0, at));
    data.remove_prefix(at + separator.size());
  }
  parts.push_back(data);
  return parts;
}

// The separator of the parts of the targets' inputs.
inline constexpr std::string_view PartSeparator = "@@@@";

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ft::fuzz
