// The permissions and owners of the data files: a file made anew in place
// of another keeps that file's mode, and its owner and group where the run
// may set them; a file made where none was takes 0666 less the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"
#include "tests/support/folder.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

// Sets the umask for the scope of one case.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

struct stat Stat(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST(Modes, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    for (const unsigned old : {0600u, 0640u, 0664u, 0644u}) {
      const Umask umask(mask);
      const TempDir dir;
      WriteFileBytes(dir.path() / "KWR28005.DAT", "old rates");
      ASSERT_EQ(::chmod((dir.path() / "KWR28005.DAT").c_str(), old), 0);
      // The new copy and a file made where none was, in one replacement.
      CreateRecordFile(dir.path() / "KWR28005.DAT.NEW", 200).Close();
      CreateRecordFile(dir.path() / "ALF28001.DAT.NEW", 570).Close();
      ReplaceFiles(dir.path(),
                   {{"KWR28005.DAT.NEW", "KWR28005.DAT"}, {"ALF28001.DAT.NEW", "ALF28001.DAT"}});
      EXPECT_EQ(Stat(dir.path() / "KWR28005.DAT").st_mode & 07777, old)
          << std::oct << "umask " << mask << ", old " << old;
      EXPECT_EQ(Stat(dir.path() / "ALF28001.DAT").st_mode & 07777, 0666u & ~mask)
          << std::oct << "umask " << mask;
      RecordFile::Open(dir.path() / "EOD28.DAT", 75).Close();
      EXPECT_EQ(Stat(dir.path() / "EOD28.DAT").st_mode & 07777, 0666u & ~mask);
    }
  }
}

TEST(Modes, AReplacedFileKeepsItsOwnerAndGroupWhereTheRunMaySetThem) {
  const TempDir dir;
  WriteFileBytes(dir.path() / "KWR28001.DAT", "old masters");
  // Only a run that may give files away can keep another user's owner.
  if (::geteuid() != 0 || ::chown((dir.path() / "KWR28001.DAT").c_str(), 65534, 65534) != 0) {
    CreateRecordFile(dir.path() / "KWR28001.DAT.NEW", 510).Close();
    ReplaceFiles(dir.path(), {{"KWR28001.DAT.NEW", "KWR28001.DAT"}});
    EXPECT_EQ(Stat(dir.path() / "KWR28001.DAT").st_uid, ::geteuid());
    return;
  }
  CreateRecordFile(dir.path() / "KWR28001.DAT.NEW", 510).Close();
  ReplaceFiles(dir.path(), {{"KWR28001.DAT.NEW", "KWR28001.DAT"}});
  const struct stat st = Stat(dir.path() / "KWR28001.DAT");
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
}

}  // namespace
}  // namespace ft
