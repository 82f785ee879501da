#pragma once
// A temporary folder for one test, and files read and written whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace ft::test {

// A fresh folder, removed with everything in it at the end. On disk below
// the system's temporary folder, or in memory (/dev/shm) where the machine
// has it: there the syncs of the programs cost nothing, which counts when
// many robustness cases run at once.
class TempDir {
 public:
  enum class Place { Disk, Memory };

  explicit TempDir(Place place = Place::Disk) {
    std::error_code ec;
    if (place == Place::Memory && std::filesystem::is_directory("/dev/shm", ec)) {
      path_ = Fresh("/dev/shm");
      std::filesystem::create_directories(path_, ec);
      if (!ec) return;
    }
    path_ = Fresh(std::filesystem::temp_directory_path());
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // Nothing can be done about a folder that cannot be removed: it is left.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::filesystem::path Fresh(const std::filesystem::path& base) {
    std::random_device rd;
    return base / ("firetrain-test-" + std::to_string(rd()) + std::to_string(rd()));
  }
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

}  // namespace ft::test
