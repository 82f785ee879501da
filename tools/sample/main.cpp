// firetrain-sample: makes a consistent sample department.
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/fault.h"
#include "storage/files.h"
#include "storage/department_lock.h"
#include "tools/sample/replace_sample.h"
#include "tools/sample/sample.h"

namespace {

constexpr const char* Usage =
    "usage: firetrain-sample [--fighters N] [--deleted K] [--seed S] [--history] [--force] DIR\n"
    "       firetrain-sample --help | --version\n"
    "  --fighters N  number of fire fighters, 1 to 32767 (default 40)\n"
    "  --deleted K   how many of them are marked deleted (default 0)\n"
    "  --seed S      seed of the generator; the same seed gives the same files (default 1)\n"
    "  --history     also write the history set (HST28000..5, HST28001.IDX/.ADX, EODH28.DAT)\n"
    "  --force       replace the department DIR already holds (KWR28*, HST28*, EOD* files),\n"
    "                current and history set, with its work and hand-off files\n";

std::optional<long long> Whole(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  ft::SampleOptions options;
  std::optional<std::string> dir;
  bool force = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "firetrain-sample " << FT_VERSION << "\n";
      return 0;
    }
    if (arg == "--history") {
      options.history = true;
      continue;
    }
    if (arg == "--force") {
      force = true;
      continue;
    }
    if (arg == "--fighters" || arg == "--deleted" || arg == "--seed") {
      if (i + 1 >= argc) {
        std::cerr << "firetrain-sample: " << arg << " needs a number\n" << Usage;
        return 2;
      }
      const auto value = Whole(argv[++i]);
      const long long min = arg == "--fighters" ? 1 : 0;
      const long long max = arg == "--seed" ? 4294967295LL : 32767;
      if (!value || *value < min || *value > max) {
        std::cerr << "firetrain-sample: " << arg << " " << argv[i] << ": not a number from " << min
                  << " to " << max << "\n";
        return 2;
      }
      if (arg == "--fighters") options.fighters = static_cast<int>(*value);
      if (arg == "--deleted") options.deleted = static_cast<int>(*value);
      if (arg == "--seed") options.seed = static_cast<std::uint32_t>(*value);
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::cerr << "firetrain-sample: unknown option " << arg << "\n" << Usage;
      return 2;
    }
    if (dir) {
      std::cerr << "firetrain-sample: only one directory, please\n" << Usage;
      return 2;
    }
    dir = std::string(arg);
  }
  if (!dir) {
    std::cerr << Usage;
    return 2;
  }
  // Options that do not go together are refused before anything is made.
  if (options.deleted > options.fighters) {
    std::cerr << "firetrain-sample: --deleted " << options.deleted << ": more than the "
              << options.fighters << " fire fighters\n";
    return 2;
  }
  // It writes a department: the same lock as a run of the system, taken
  // before the folder is looked at.
  ft::DepartmentLock lock;
  try {
    ft::MakeFolder(*dir);
    lock = ft::LockDepartment(*dir, ft::LockMode::Exclusive);
  } catch (const ft::FolderInUse& e) {
    // The folder as a run of the system names it: "/data/dept", not "/data/dept/.".
    std::filesystem::path shown = std::filesystem::absolute(*dir).lexically_normal();
    if (!shown.has_filename() && shown.has_relative_path()) shown = shown.parent_path();
    std::cerr << "firetrain-sample: the data folder " << shown.string()
              << " is in use by another run (" << ft::HoldersText(e.Holders())
              << "); nothing was written\n";
    return 1;
  } catch (const ft::Fault& e) {
    std::cerr << "firetrain-sample: " << e.what() << "\n";
    return 1;
  }
  try {
    if (const std::vector<std::string> found = ft::DepartmentFilesIn(*dir);
        !found.empty() && !force) {
      std::cerr << "firetrain-sample: " << *dir << " already holds a department (";
      for (std::size_t k = 0; k < found.size() && k < 3; ++k)
        std::cerr << (k ? ", " : "") << found[k];
      if (found.size() > 3) std::cerr << ", ...";
      std::cerr << "); --force replaces it as a whole\n";
      return 1;
    }
    ft::ReplaceWithSample(*dir, options);
  } catch (const std::exception& e) {
    std::cerr << "firetrain-sample: " << e.what() << "\n";
    return 1;
  }
  std::cout << "firetrain-sample: " << options.fighters << " fire fighters (" << options.deleted
            << " deleted)" << (options.history ? " with history" : "") << " in " << *dir << "\n";
  return 0;
}
