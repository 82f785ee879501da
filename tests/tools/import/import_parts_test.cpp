// Files that give more values than the import holds at once are read again
// a part of the fire fighters at a time: the set written, the messages and
// the status are those of one reading, and values given differently in any
// part leave the folder as it was.
#include <gtest/gtest.h>

#include <map>

#include "records/change_log.h"
#include "tests/support/department.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

// A budget of a few values: the files below take several parts.
constexpr std::int64_t Small = 100;

// Fire fighters out of order over two files, new ones among them, values
// given again alike (some behind the first, some rows later).
const std::string Roster =
    "id,name\r\n"
    "205,BAKER MARY\r\n"
    "102,RENAMED TWO\r\n"
    "7,ADAMS JO\r\n"
    "104,FIGHTER 04\r\n"
    "101,FIGHTER 01\r\n"
    "103,FIGHTER 03\r\n";
const std::string Hours =
    "id,month,level,category,hours,rate\r\n"
    "104,1,II,20,12.3,\r\n"
    "7,3,I,2,4.0,22.75\r\n"
    "205,3,III,2,4.0,22.75\r\n"
    "101,7,I,1,2.0,19.5\r\n"
    "7,3,I,2,4.0,22.75\r\n"
    "205,4,III,2,1.5,22.75\r\n"
    "103,8,I,5,3.0,\r\n"
    "7,4,II,9,0.5,\r\n"
    "205,4,III,2,1.5,22.75\r\n";

enum class Into { NewFolder, EmptyFolder, Department };

struct Outcome {
  test::ImportRun run;
  std::map<std::string, std::string> files;
  int parts = 0;
  int noted = 0;  // notes that the files are read again in parts, taken out of run.err
};

// The log of changes without the times of its lines, which differ between runs.
std::string WithoutTimes(const std::string& log) {
  std::string kept;
  for (std::size_t at = 0; at < log.size();) {
    const std::size_t end = log.find('\n', at);
    const std::string line = log.substr(at, end - at);
    kept += line.substr(line.find(',')) + "\n";
    at = end == std::string::npos ? log.size() : end + 1;
  }
  return kept;
}

// A folder made as asked, the files imported into it with args and the
// budget (0: the import's own), and what the run leaves; runs first
// imports the files as many times before.
Outcome ImportInto(Into into, const std::vector<std::string>& args, std::int64_t budget,
            const std::string& hours = Hours, int runsFirst = 0) {
  test::TempDir temp;
  const std::filesystem::path dir = temp.path() / "dept";
  if (into != Into::NewFolder) std::filesystem::create_directory(dir);
  if (into == Into::Department) test::Department::Numbered(5).Write(dir);
  std::vector<std::string> command = args;
  command.push_back(dir.string());
  command.push_back(test::Csv(temp.path() / "roster.csv", Roster));
  command.push_back(test::Csv(temp.path() / "hours.csv", hours));
  for (int i = 0; i < runsFirst; ++i) EXPECT_EQ(test::Import(command).status, 0);
  Outcome o;
  importer::ImportHooks hooks;
  hooks.valueBudget = budget;
  hooks.reached = [&](std::string_view point) { o.parts += point == "part read" ? 1 : 0; };
  o.run = test::Import(command, hooks);
  if (std::filesystem::exists(dir)) o.files = test::FolderBytes(dir);
  const auto log = o.files.find(std::string(ChangeLogFile));
  if (log != o.files.end()) log->second = WithoutTimes(log->second);
  // The folder's name differs between runs.
  for (std::string* text : {&o.run.out, &o.run.err}) {
    for (std::size_t at; (at = text->find(dir.string())) != std::string::npos;) {
      text->replace(at, dir.string().size(), "DIR");
    }
    for (std::size_t at; (at = text->find(temp.path().string())) != std::string::npos;) {
      text->replace(at, temp.path().string().size(), "TEMP");
    }
  }
  const std::string note = "firetrain-import: the files give more hours than are held at once";
  for (std::size_t at; (at = o.run.err.find(note)) != std::string::npos; ++o.noted) {
    o.run.err.erase(at, o.run.err.find('\n', at) + 1 - at);
  }
  return o;
}

void ExpectSame(const Outcome& parted, const Outcome& whole) {
  EXPECT_EQ(whole.parts, 0);
  EXPECT_GE(parted.parts, 3);
  EXPECT_EQ(whole.noted, 0);
  EXPECT_EQ(parted.noted, 1);
  EXPECT_EQ(parted.run.status, whole.run.status);
  EXPECT_EQ(parted.run.out, whole.run.out);
  EXPECT_EQ(parted.run.err, whole.run.err);
  EXPECT_EQ(parted.files, whole.files);
}

TEST(ImportParts, FilesReadAPartAtATimeMakeTheSetOfOneReading) {
  const struct {
    const char* what;
    Into into;
    std::vector<std::string> args;
    int runsFirst;
  } cases[] = {
      {"into a folder made anew", Into::NewFolder, {}, 0},
      {"into an empty folder", Into::EmptyFolder, {}, 0},
      {"merged into a department", Into::Department, {}, 0},
      {"merged with nothing to change", Into::Department, {}, 1},
      {"making the set anew", Into::Department, {"--replace"}, 0},
      {"as a dry run", Into::Department, {"--dry-run"}, 0},
      {"prior year", Into::Department, {"--year", "prior"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome whole = ImportInto(c.into, c.args, 0, Hours, c.runsFirst);
    ASSERT_EQ(whole.run.status, 0) << whole.run.err;
    ExpectSame(ImportInto(c.into, c.args, Small, Hours, c.runsFirst), whole);
  }
  // Into a folder made anew the files are read no more often than into one
  // that is there already.
  EXPECT_EQ(ImportInto(Into::NewFolder, {}, Small).parts,
            ImportInto(Into::EmptyFolder, {}, Small).parts);
}

// A fault found in a later part removes the folders the import made for
// the parts before it, those on the way included.
TEST(ImportParts, AFaultInALaterPartLeavesNoneOfTheFoldersMade) {
  test::TempDir temp;
  const std::filesystem::path dir = temp.path() / "a" / "b" / "dept";
  importer::ImportHooks hooks;
  hooks.valueBudget = Small;
  const test::ImportRun run =
      test::Import({dir.string(), test::Csv(temp.path() / "roster.csv", Roster),
                    test::Csv(temp.path() / "hours.csv", Hours + "205,3,III,2,4.5,\r\n")},
                   hooks);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(" is given "), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "a"));
}

// Values given differently, in the first part and in the last, or beside a
// fault of a row: told as one reading tells them, nothing written.
TEST(ImportParts, AFaultInAnyPartLeavesTheFolderAsItWasWithTheMessagesOfOneReading) {
  const struct {
    const char* what;
    std::string more;
  } faults[] = {
      {"in the last part", "205,3,III,2,4.5,\r\n"},
      {"in the first part", "101,7,I,1,2.5,\r\n7,3,I,2,4.0,22.5\r\n"},
      {"beside a fault of a row", "103,13,I,5,3.0,\r\n205,3,III,2,4.5,\r\n"},
      {"beside a fault of an ID", "999,1,I,1,1.0,\r\n205,3,III,2,4.5,\r\n"},
  };
  for (const auto& f : faults) {
    for (const Into into : {Into::NewFolder, Into::EmptyFolder, Into::Department}) {
      SCOPED_TRACE(std::string(f.what) + ", into " + std::to_string(static_cast<int>(into)));
      const Outcome whole = ImportInto(into, {}, 0, Hours + f.more);
      ASSERT_EQ(whole.run.status, 1);
      EXPECT_NE(whole.run.err.find(" is given "), std::string::npos);
      const Outcome parted = ImportInto(into, {}, Small, Hours + f.more);
      ExpectSame(parted, whole);
      // As the folder was before the run: made anew, nothing is made.
      const Outcome untouched = ImportInto(into, {"--dry-run"}, 0, "id\r\n");
      EXPECT_EQ(parted.files, untouched.files);
    }
  }
}

// A file changed between two readings (a row more, an ID more) is not
// imported: the folder stays as it was.
TEST(ImportParts, FilesChangedBetweenReadingsAreRefusedWithTheFolderAsItWas) {
  for (const std::string more : {"7,5,I,2,1.0,\r\n", "106,5,I,2,1.0,\r\n"}) {
    SCOPED_TRACE(more);
    test::TempDir temp;
    const std::filesystem::path dir = temp.path() / "dept";
    std::filesystem::create_directory(dir);
    test::Department::Numbered(5).Write(dir);
    const auto before = test::FolderBytes(dir);
    const std::string hours = test::Csv(temp.path() / "hours.csv", Hours);
    importer::ImportHooks hooks;
    hooks.valueBudget = Small;
    hooks.reached = [&](std::string_view point) {
      if (point == "part read") test::WriteFileBytes(hours, Hours + more);
    };
    const test::ImportRun run =
        test::Import({dir.string(), test::Csv(temp.path() / "roster.csv", Roster), hours}, hooks);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "firetrain-import: the files give more hours than are held at once; they are read "
              "again in 6 parts\n"
              "firetrain-import: the files changed while they were read; nothing was written, "
              "import them again\n");
    EXPECT_EQ(test::FolderBytes(dir), before);
  }
}

}  // namespace
}  // namespace ft
