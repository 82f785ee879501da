/*
 * Makes and caches the data folders the bench jobs start from, and supplies the file helpers that
 * prepare and check them. A department is built in a scratch folder and then renamed, so a folder
 * under its final name is taken as complete and its contents are not checked again. The dense
 * variant copies both file sets out of the cached sample and overwrites hours in those copies
 * alone. The helpers that only read show a missing file in their result: false, an empty string, 0
 * or -1.
 */
#include "bench/department.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "records/detail_fields.h"
#include "tools/sample/sample.h"

namespace ft::bench {

namespace fs = std::filesystem;

const std::vector<std::string>& CurrentSetFiles() {
  static const std::vector<std::string> names{
      "KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX", "KWR28002.DAT",
      "KWR28003.DAT", "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT",    "ALF28001.DAT"};
  return names;
}

const std::vector<std::string>& HistorySetFiles() {
  static const std::vector<std::string> names{"HST28000.DAT", "HST28001.DAT", "HST28001.IDX",
                                              "HST28001.ADX", "HST28002.DAT", "HST28003.DAT",
                                              "HST28004.DAT", "HST28005.DAT", "EODH28.DAT"};
  return names;
}

fs::path CachedDepartment(const fs::path& root, const DepartmentSize& size) {
  // Size and seed are the whole cache key: 500 fighters, 20 deleted and seed 7 give
  // "department-500-20-s7".
  const fs::path dir = root / ("department-" + std::to_string(size.fighters) + "-" +
                               std::to_string(size.deleted) + "-s" + std::to_string(size.seed));
  if (fs::is_directory(dir)) return dir;
  std::cerr << "bench: making a department of " << size.fighters << " fire fighters ("
            << size.deleted << " deleted, seed " << size.seed << ") in " << dir.string() << "\n";
  fs::create_directories(root);
  // Lies under the same root as the final folder, since a rename cannot cross file systems; the
  // process id keeps two benches running at once out of each other's scratch.
  const fs::path scratch = root / ("making-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  MakeSampleDepartment(scratch, SampleOptions{size.fighters, size.deleted, size.seed, true});
  fs::rename(scratch, dir);
  return dir;
}

namespace {

// Fills every hours cell of the current-year records of a detail file
// (records 1, 2, 5, 6, 9 and 10 of each group of twelve) with hours from
// 0.1 to 40.0, a thousand groups at a time.
void FillCurrentYearCells(const fs::path& path) {
  constexpr std::size_t Length = DetailLength;
  // A whole number of records, so none is split between two reads.
  constexpr std::size_t Block = 1000 * DetailGroupSize * Length;
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  std::vector<char> block(Block);
  for (std::size_t start = 0;; start += Block) {
    file.seekg(static_cast<std::streamoff>(start));
    file.read(block.data(), static_cast<std::streamsize>(Block));
    const auto got = static_cast<std::size_t>(file.gcount());
    // A short read at the end of the file sets the fail state, and the seek and write below would
    // do nothing until it is cleared.
    file.clear();
    if (got == 0) break;
    for (std::size_t at = 0; at + Length <= got; at += Length) {
      const std::size_t r = (start + at) / Length;
      // r counts from 0, so in each four the first two are filled: r = 4 and 5 are, 6 and 7 are
      // not.
      if (r % DetailGroupSize % 4 >= 2) continue;  // the prior year's records
      for (int k = 1; k <= DetailCells; ++k) {
        char* cell = block.data() + at + CellField(k).At();
        // From 1 to 400 tenths, stored as three digits without a point: r = 100 and k = 1 give 1 +
        // 3107 % 400 = 308, written "308" for 30.8 hours.
        const auto tenths = static_cast<unsigned>(1 + (r * 31 + static_cast<unsigned>(k) * 7) % 400);
        cell[0] = static_cast<char>('0' + tenths / 100);
        cell[1] = static_cast<char>('0' + tenths / 10 % 10);
        cell[2] = static_cast<char>('0' + tenths % 10);
      }
    }
    // Reading and writing share one file position, so it has to go back for the block to land on
    // itself.
    file.seekp(static_cast<std::streamoff>(start));
    file.write(block.data(), static_cast<std::streamsize>(got));
    if (!file) throw std::runtime_error("cannot write " + path.string());
    if (got < Block) break;
  }
}

}  // namespace

fs::path DenseDepartment(const fs::path& root, const DepartmentSize& size) {
  const fs::path sample = CachedDepartment(root, size);
  const fs::path dir = sample.string() + "-dense";
  if (fs::is_directory(dir)) return dir;
  std::cerr << "bench: making " << dir.string() << ", every current-year cell with hours\n";
  const fs::path scratch = root / ("making-dense-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  CopyFiles(sample, scratch, CurrentSetFiles());
  CopyFiles(sample, scratch, HistorySetFiles());
  FillCurrentYearCells(scratch / "KWR28002.DAT");
  FillCurrentYearCells(scratch / "HST28002.DAT");
  fs::rename(scratch, dir);
  return dir;
}

void EmptyFolder(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
}

// Throws at the first name missing from the source folder, leaving the files before it copied.
void CopyFiles(const fs::path& from, const fs::path& to, const std::vector<std::string>& names) {
  fs::create_directories(to);
  for (const std::string& name : names) {
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
  }
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary);
  std::ifstream y(b, std::ios::binary);
  if (!x || !y) return false;
  std::error_code ec;
  if (fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
  std::vector<char> p(1 << 20);
  std::vector<char> q(1 << 20);
  for (;;) {
    x.read(p.data(), static_cast<std::streamsize>(p.size()));
    y.read(q.data(), static_cast<std::streamsize>(q.size()));
    if (x.gcount() != y.gcount()) return false;
    if (!std::equal(p.begin(), p.begin() + x.gcount(), q.begin())) return false;
    // A read past the end delivers 0 bytes, so equal files leave here one round after their last
    // data, and two empty files in the first round.
    if (x.gcount() == 0) return true;
  }
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReadHead(const fs::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::int64_t CountByte(const fs::path& path, char byte) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> piece(1 << 20);
  std::int64_t count = 0;
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // The short last read ends the loop, but gcount still covers the bytes it delivered.
    count += std::count(piece.begin(), piece.begin() + in.gcount(), byte);
  }
  return count;
}

void SettleDisk(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + dir.string());
  // The result is kept so that the descriptor is closed before a failure throws.
  const int rc = ::syncfs(fd);
  ::close(fd);
  if (rc != 0) throw std::runtime_error("cannot sync the disk of " + dir.string());
}

std::int64_t FileSize(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // RecordBytesOnShelf relies on the -1 to pass over diskettes that do not carry a file.
  return ec ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace ft::bench
