// A name the system opens holds a plain file or nothing: a link there is
// never followed, a FIFO never waited on, a device never opened, and each
// is refused with a message that names the file and what stands there.
#include "storage/plain_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <string>

#include "storage/fault.h"
#include "storage/files.h"
#include "storage/input_file.h"
#include "storage/record_file.h"
#include "tests/support/folder.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// One thing that can stand at a name in place of a plain file. The test runs every way of opening
// against each entry, so a new obstacle needs only a new row in Plants.
struct Planted {
  const char* what;
  // Puts the obstacle at the first path; the second is a file in another folder, which only a link
  // needs.
  std::function<void(const fs::path& at, const fs::path& outside)> plant;
  // Matched as a part of the message. For the folder it is just the file name prefix, so no
  // wording of the reason is pinned there.
  const char* told;  // in the refusal
};

const Planted Plants[] = {
    {"a link to a file outside",
     [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); },
     "it is a link, which is never followed"},
    {"a link to nothing",
     [](const fs::path& at, const fs::path& outside) {
       // The target's folder exists but the target doesn't, so an open that followed the link and
       // could create files would leave NOWHERE behind.
       fs::create_symlink(outside.parent_path() / "NOWHERE", at);
     },
     "it is a link, which is never followed"},
    {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
     "it is a FIFO"},
    {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
     "HDRREC.DAT: "},
};

// Turns the outcome into text. A call that returns gives "no refusal", which holds none of the
// texts searched for, so the caller's checks fail; an exception that is not a FileFault passes
// through and fails the test.
std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const FileFault& fault) {
    return fault.what();
  }
  return "no refusal";
}

TEST(PlainFile, AnythingButAPlainFileIsRefusedForEveryWayOfOpening) {
  const struct {
    const char* way;
    std::function<void(const fs::path&)> open;
  } ways[] = {
      {"a record file", [](const fs::path& p) { RecordFile::Open(p, 10); }},
      {"a file read", [](const fs::path& p) { InputFile::Open(p); }},
      {"a text read", [](const fs::path& p) { ReadTextFile(p); }},
      {"a hand-off written",
       [](const fs::path& p) { ReplaceTextFile(p, p.string() + ".NEW", "\"01\"\r\n"); }},
  };
  for (const auto& way : ways) {
    for (const Planted& planted : Plants) {
      // Both folders are made anew for each pair, because planting a link or a FIFO fails where
      // the name is already taken.
      const TempDir data;
      const TempDir elsewhere;
      const fs::path outside = elsewhere.path() / "OUTSIDE.DAT";
      WriteFileBytes(outside, "outside the folder");
      const fs::path at = data.path() / "HDRREC.DAT";
      planted.plant(at, outside);
      // A plain blocking read-only open of the FIFO would hang here, as nothing ever opens its
      // other end.
      const std::string told = Refusal([&] { way.open(at); });
      EXPECT_NE(told.find("HDRREC.DAT: "), std::string::npos) << way.way << ", " << planted.what;
      EXPECT_NE(told.find(planted.told), std::string::npos)
          << way.way << ", " << planted.what << ": " << told;
      // Shows a write that went through the link even if a refusal came afterwards.
      EXPECT_EQ(ReadFileBytes(outside), "outside the folder") << way.way << ", " << planted.what;
      EXPECT_FALSE(fs::exists(elsewhere.path() / "NOWHERE")) << way.way << ", " << planted.what;
      EXPECT_FALSE(fs::exists(data.path() / "HDRREC.DAT.NEW")) << way.way;
    }
  }
}

TEST(PlainFile, ADeviceIsNeverOpened) {
  const TempDir data;
  const fs::path at = data.path() / "KWR28005.DAT";
  // Making a device node needs the right to; without it there is nothing to try.
  if (::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) GTEST_SKIP() << "no mknod here";
  EXPECT_NE(Refusal([&] { RecordFile::Open(at, 200); }).find("KWR28005.DAT: it is a device"),
            std::string::npos);
  EXPECT_NE(Refusal([&] { InputFile::Open(at); }).find("it is a device"), std::string::npos);
}

TEST(PlainFile, APlainFileIsOpenedAsBeforeAndAHandOffIsReplacedWhole) {
  const TempDir data;
  const fs::path file = data.path() / "HDRREC.DAT";
  // Without O_CREAT a missing file is an answer of -1, not a fault, and nothing is made.
  EXPECT_EQ(OpenPlainFile(file, O_RDONLY), -1);
  EXPECT_FALSE(fs::exists(file));
  ReplaceTextFile(file, data.path() / "HDRREC.DAT.NEW", "\"07\",\"04\",\"89\"\r\n");
  EXPECT_EQ(ReadTextFile(file), "\"07\",\"04\",\"89\"\r\n");
  // Shorter than the text before it, so bytes left over from an overwrite in place would show.
  ReplaceTextFile(file, data.path() / "HDRREC.DAT.NEW", "x");
  EXPECT_EQ(ReadFileBytes(file), "x");
  EXPECT_FALSE(fs::exists(data.path() / "HDRREC.DAT.NEW"));
  // A record file made where none was takes the permissions the umask leaves of 0666.
  const mode_t old = ::umask(027);
  RecordFile::Open(data.path() / "NEW.DAT", 10).Close();
  ::umask(old);
  // 0666 without the bits of 027 is 0640: the group loses write, others lose everything.
  EXPECT_EQ(StateOf(data.path() / "NEW.DAT").mode, 0640u);
}

TEST(PlainFile, AFileTheUserNamedIsOpenedAsNamed) {
  const TempDir data;
  WriteFileBytes(data.path() / "keys.txt", "{F1}");
  fs::create_symlink(data.path() / "keys.txt", data.path() / "link.txt");
  // The default opening refuses a link, as the first test shows; AsNamed follows it to keys.txt.
  EXPECT_EQ(ReadTextFile(data.path() / "link.txt", 100, Opening::AsNamed), "{F1}");
}

}  // namespace
}  // namespace ft
