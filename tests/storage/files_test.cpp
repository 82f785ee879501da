// Files as wholes: what stands at a name, text files, removes, copies,
// links, folders and read-only files, each failure reported. (Tests may run
// as root, where a read-only folder refuses nothing: a folder in place of a
// file and a loop of links give the real errors instead.)
#include "storage/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "storage/fault.h"
#include "storage/input_file.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Expects a FileFault whose message holds text.
template <typename Call>
void ExpectFault(Call call, const std::string& text) {
  try {
    call();
    ADD_FAILURE() << "no FileFault; expected one with \"" << text << "\"";
  } catch (const FileFault& fault) {
    EXPECT_NE(std::string(fault.what()).find(text), std::string::npos) << fault.what();
  }
}

// A folder with one of each thing that can stand at a name.
struct Things {
  TempDir dir;
  fs::path Path(const std::string& name) const { return dir.path() / name; }
  Things() {
    WriteFileBytes(Path("FILE.DAT"), "12345");
    fs::create_directory(Path("FOLDER"));
    WriteFileBytes(Path("FOLDER") / "INSIDE.DAT", "x");
    fs::create_symlink(Path("FILE.DAT"), Path("LINK.DAT"));
    fs::create_symlink(Path("NOWHERE.DAT"), Path("DANGLING.DAT"));
    fs::create_symlink(Path("LOOP2.DAT"), Path("LOOP1.DAT"));
    fs::create_symlink(Path("LOOP1.DAT"), Path("LOOP2.DAT"));
  }
};

TEST(Files, WhatStandsAtANameAndWhenThatCannotBeTold) {
  const Things t;
  struct Case {
    std::string name;
    FileKind kind;
    std::int64_t length;
  };
  for (const Case& c : std::vector<Case>{{"FILE.DAT", FileKind::File, 5},
                                         {"FOLDER", FileKind::Folder, 0},
                                         {"LINK.DAT", FileKind::File, 5},
                                         {"DANGLING.DAT", FileKind::None, 0},
                                         {"MISSING.DAT", FileKind::None, 0},
                                         {"FILE.DAT/UNDER.DAT", FileKind::None, 0}}) {
    const FileState state = StateOf(t.Path(c.name));
    EXPECT_EQ(state.kind, c.kind) << c.name;
    EXPECT_EQ(state.length, c.length) << c.name;
    EXPECT_EQ(FileExists(t.Path(c.name)), c.kind != FileKind::None) << c.name;
  }
  EXPECT_TRUE(SameFile(t.Path("LINK.DAT"), t.Path("FILE.DAT")));
  EXPECT_FALSE(SameFile(t.Path("FOLDER"), t.Path("FILE.DAT")));
  EXPECT_FALSE(SameFile(t.Path("MISSING.DAT"), t.Path("FILE.DAT")));
  // A loop of links is neither there nor absent: it is a fault.
  ExpectFault([&] { StateOf(t.Path("LOOP1.DAT")); }, "cannot look up LOOP1.DAT");
  ExpectFault([&] { FileExists(t.Path("LOOP1.DAT")); }, "LOOP1.DAT");
  ExpectFault([&] { SameFile(t.Path("FILE.DAT"), t.Path("LOOP2.DAT")); }, "LOOP2.DAT");
}

TEST(Files, ARemoveTellsAbsentFromAFailure) {
  const Things t;
  EXPECT_FALSE(RemoveFile(t.Path("MISSING.DAT")));
  EXPECT_FALSE(RemoveFile(t.Path("FILE.DAT/UNDER.DAT")));
  EXPECT_TRUE(RemoveFile(t.Path("DANGLING.DAT")));  // the link itself
  EXPECT_FALSE(fs::is_symlink(t.Path("DANGLING.DAT")));
  EXPECT_TRUE(RemoveFile(t.Path("LINK.DAT")));
  EXPECT_EQ(ReadFileBytes(t.Path("FILE.DAT")), "12345");  // what it named stays
  EXPECT_TRUE(RemoveFile(t.Path("FILE.DAT")));
  EXPECT_FALSE(fs::exists(t.Path("FILE.DAT")));
  // A folder that holds a file is in the way and stays.
  ExpectFault([&] { RemoveFile(t.Path("FOLDER")); }, "cannot delete FOLDER: ");
  EXPECT_TRUE(fs::exists(t.Path("FOLDER") / "INSIDE.DAT"));
  // An empty one goes, as it always did.
  fs::remove(t.Path("FOLDER") / "INSIDE.DAT");
  EXPECT_TRUE(RemoveFile(t.Path("FOLDER")));
}

TEST(Files, TextFilesAreReadAndWrittenWhole) {
  const Things t;
  EXPECT_EQ(ReadTextFile(t.Path("MISSING.DAT")), std::nullopt);
  EXPECT_EQ(ReadTextFile(t.Path("FILE.DAT")), "12345");
  EXPECT_EQ(ReadTextFile(t.Path("FILE.DAT"), 2), "12");
  EXPECT_EQ(ReadTextFile(t.Path("FILE.DAT"), 0), "");
  ExpectFault([&] { ReadTextFile(t.Path("FOLDER")); }, "cannot open FOLDER: not a plain file");
  // Longer than the read window.
  std::string big(300 * 1024, 'a');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('0' + i % 10);
  WriteTextFile(t.Path("BIG.TXT"), big);
  EXPECT_EQ(ReadTextFile(t.Path("BIG.TXT")), big);
  // A shorter text leaves nothing of the longer one behind.
  WriteTextFile(t.Path("BIG.TXT"), "\"A\"\r\n");
  EXPECT_EQ(ReadFileBytes(t.Path("BIG.TXT")), "\"A\"\r\n");
  ExpectFault([&] { WriteTextFile(t.Path("FOLDER"), "x"); }, "cannot write FOLDER: ");
  ExpectFault([&] { WriteTextFile(t.Path("ABSENT") / "X.TXT", "x"); }, "cannot write X.TXT: ");
}

TEST(Files, CopiesSameFilesShorteningAndNewRecordFiles) {
  const Things t;
  // A copy takes the place of what the name held, never writing through it.
  WriteFileBytes(t.Path("OTHER.DAT"), "other");
  fs::create_symlink(t.Path("OTHER.DAT"), t.Path("COPY.DAT"));
  CopyFile(t.Path("FILE.DAT"), t.Path("COPY.DAT"));
  EXPECT_FALSE(fs::is_symlink(t.Path("COPY.DAT")));
  EXPECT_EQ(ReadFileBytes(t.Path("COPY.DAT")), "12345");
  EXPECT_EQ(ReadFileBytes(t.Path("OTHER.DAT")), "other");
  ExpectFault([&] { CopyFile(t.Path("MISSING.DAT"), t.Path("NEW.DAT")); },
              "cannot copy MISSING.DAT to NEW.DAT: ");
  // A file of many blocks is copied whole, byte for byte.
  std::string large(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 7919) % 251);
  WriteFileBytes(t.Path("LARGE.DAT"), large);
  CopyFile(t.Path("LARGE.DAT"), t.Path("LARGE.NEW"));
  EXPECT_TRUE(ReadFileBytes(t.Path("LARGE.NEW")) == large);

  fs::create_hard_link(t.Path("FILE.DAT"), t.Path("SECOND.DAT"));
  EXPECT_TRUE(SameFile(t.Path("FILE.DAT"), t.Path("SECOND.DAT")));

  ShortenFile(t.Path("COPY.DAT"), 2);
  EXPECT_EQ(ReadFileBytes(t.Path("COPY.DAT")), "12");
  ExpectFault([&] { ShortenFile(t.Path("MISSING.DAT"), 0); }, "cannot shorten MISSING.DAT: ");

  RecordFile fresh = CreateRecordFile(t.Path("COPY.DAT"), 10);
  EXPECT_EQ(fresh.ByteLength(), 0);
  ExpectFault([&] { CreateRecordFile(t.Path("FOLDER"), 10); }, "cannot delete FOLDER: ");

  SyncFile(t.Path("FILE.DAT"));
  SyncFolder(t.dir.path());
  ExpectFault([&] { SyncFile(t.Path("MISSING.DAT")); }, "cannot open MISSING.DAT: ");
}

TEST(Files, FoldersAreMadeAndListed) {
  const Things t;
  MakeFolder(t.Path("A") / "B" / "C");
  EXPECT_TRUE(fs::is_directory(t.Path("A") / "B" / "C"));
  MakeFolder(t.Path("A"));  // already there
  ExpectFault([&] { MakeFolder(t.Path("FILE.DAT") / "B"); }, "cannot make the folder ");

  std::vector<std::string> names = FileNamesIn(t.dir.path());
  std::sort(names.begin(), names.end());
  // Folders are left out (the link to nothing and the loop are no folders).
  EXPECT_EQ(names, (std::vector<std::string>{"DANGLING.DAT", "FILE.DAT", "LINK.DAT", "LOOP1.DAT",
                                             "LOOP2.DAT"}));
  EXPECT_TRUE(FileNamesIn(t.Path("MISSING")).empty());
  EXPECT_TRUE(FileNamesIn(t.Path("FILE.DAT")).empty());
}

TEST(InputFile, ReadsWhatIsThereAndNeverCreatesIt) {
  const Things t;
  EXPECT_FALSE(InputFile::Open(t.Path("MISSING.DAT")));
  EXPECT_FALSE(fs::exists(t.Path("MISSING.DAT")));
  ExpectFault([&] { InputFile::Open(t.Path("FOLDER")); }, "cannot open FOLDER: not a plain file");
  ExpectFault([&] { InputFile::Open(t.Path("LOOP1.DAT")); }, "cannot open LOOP1.DAT: ");

  std::string bytes(200 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
  WriteFileBytes(t.Path("DISKETTE.BUP"), bytes);
  std::optional<InputFile> file = InputFile::Open(t.Path("DISKETTE.BUP"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Length(), static_cast<std::int64_t>(bytes.size()));
  // Forwards across the window, backwards, a jump, the end, beyond it.
  std::string got;
  for (const auto& [offset, size] : std::vector<std::pair<std::int64_t, std::size_t>>{
           {0, 12}, {12, 40}, {65530, 40}, {100, 5}, {150000, 70000}, {204790, 40}, {204800, 9}}) {
    file->ReadAt(offset, size, got);
    const auto from = static_cast<std::size_t>(offset);
    EXPECT_EQ(got, bytes.substr(from, std::min(size, bytes.size() - std::min(from, bytes.size()))))
        << offset << " " << size;
  }
}

// Reads that jump about the file, as a walk in ID order does, each
// served from the small window a jump fills or past it.
TEST(InputFile, ReadsInAnyOrderWhatIsThere) {
  const Things t;
  std::string bytes(200 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 17 % 253);
  WriteFileBytes(t.Path("DETAIL.DAT"), bytes);
  std::optional<InputFile> file = InputFile::Open(t.Path("DETAIL.DAT"));
  ASSERT_TRUE(file);
  std::string got;
  for (const auto& [offset, size] : std::vector<std::pair<std::int64_t, std::size_t>>{
           {150000, 515}, {10, 515},     {525, 5000},   {6100, 515},   {6700, 9000},
           {100000, 6144}, {99999, 2},   {106140, 515}, {203000, 515}, {204000, 900},
           {30000, 65535}, {29000, 515}, {204799, 1},   {1, 204800}}) {
    file->ReadAt(offset, size, got);
    const auto from = static_cast<std::size_t>(offset);
    EXPECT_EQ(got, bytes.substr(from, std::min(size, bytes.size() - std::min(from, bytes.size()))))
        << offset << " " << size;
  }
}

}  // namespace
}  // namespace ft
