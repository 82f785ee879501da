// Headings, values, file and folder names and command lines that hold what
// a terminal acts on (escape sequences, line ends, NUL, DEL, C1 controls)
// are told with those characters as escapes: each fault one line, no line
// holding a control character, and the rest of the text as it was.
#include <gtest/gtest.h>

#include "records/shown_text.h"
#include "tests/support/department.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

// Every line of the text is shown as it is written, and the text ends with
// a line end.
void ExpectShownLines(const std::string& text) {
  EXPECT_TRUE(text.empty() || text.back() == '\n') << text;
  for (const std::string& line : Lines(text)) EXPECT_TRUE(IsShownAsIs(line)) << line;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const char* const Cells = "id,name,month,level,category,hours,rate\r\n";
std::string Row(const std::string& row) { return std::string(Cells) + row + "\r\n"; }

TEST(ImportHostileText, EachFaultIsOneLineWithItsControlCharactersAsEscapes) {
  const struct {
    const char* what;
    std::string fileName;  // in the temporary folder
    std::string csv;
    std::string told;  // the fault line behind the folder's name and "/"
  } cases[] = {
      {"escape sequences in a heading", "f.csv", "id,\x1b[31mRANK\x1b[0m\r\n",
       "f.csv:1: \\x1b[31mRANK\\x1b[0m: not a column the import reads"},
      {"a line feed in a quoted heading", "f.csv", "id,\"NA\nME\"\r\n",
       "f.csv:1: NA\\nME: not a column the import reads"},
      {"CR LF in a quoted heading", "f.csv", "id,\"NA\r\nME\"\r\n",
       "f.csv:1: NA\\r\\nME: not a column the import reads"},
      {"NUL and DEL in a heading", "f.csv", std::string("id,R\0A\x7fNK\r\n", 12),
       "f.csv:1: R\\x00A\\x7fNK: not a column the import reads"},
      {"a heading that is not UTF-8", "f.csv", "id,\"\xff\x1b[2J\"\r\n",
       "f.csv:1: column 2: the heading is not UTF-8"},
      {"a heading of 100,000 line ends", "f.csv", "id,\"" + std::string(100000, '\n') + "\"\r\n",
       "f.csv:1: " + Repeated("\\n", 40) + "...: not a column the import reads"},
      {"DEL and an escape sequence in a name", "f.csv", Row("205,\"A\x7f\x1b[2JB\",7,I,3,1.5,"),
       "f.csv:2: name: \"A\\x7f\\x1b[2JB\" holds the control character U+007F"},
      {"a C1 control in a name", "f.csv", Row("205,A\xC2\x9BJB,7,I,3,1.5,"),
       "f.csv:2: name: \"A\\u009bJB\" holds the control character U+009B"},
      {"a terminal title in the hours", "f.csv", Row("205,X,7,I,3,\x1b]0;owned\x07,"),
       "f.csv:2: hours: \"\\x1b]0;owned\\x07\" is not a number of hours"},
      {"a line end in quoted hours", "f.csv", Row("205,X,7,I,3,\"1\r\n5\","),
       "f.csv:2: hours: \"1\\r\\n5\" is not a number of hours"},
      {"a value of 100,000 escapes", "f.csv", Row("205,X,7,I,3,1.5," + std::string(100000, '\x1b')),
       "f.csv:2: rate: \"" + Repeated("\\x1b", 30) + "...\" is not a rate"},
      {"a file name that clears the screen", "f\x1b[2J\n.csv", "id,rank\r\n",
       "f\\x1b[2J\\n.csv:1: rank: not a column the import reads"},
      {"a missing file whose name goes back over the line", "gone\r\x1b[K.csv", "",
       "gone\\r\\x1b[K.csv: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir temp;
    const std::string folder = temp.path().string() + "/";
    const std::string file = folder + c.fileName;
    if (c.fileName.starts_with("f")) test::WriteFileBytes(file, c.csv);
    const test::ImportRun run = test::Import({(temp.path() / "dept").string(), file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    ExpectShownLines(run.err);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0].substr(0, folder.size() + c.told.size()), folder + c.told);
    EXPECT_EQ(lines[1], "firetrain-import: 1 fault in the files; nothing was written");
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "dept"));
  }
}

// What the import tells beside the faults: the folder's name, the names of
// the department's fire fighters (Latin-1 letters readable), and the
// command line it refuses.
TEST(ImportHostileText, FolderNamesNamesOfTheDepartmentAndTheCommandLineAreShownEscaped) {
  test::TempDir temp;
  const std::filesystem::path dept = temp.path() / "dept\x1b[2J\n";
  std::filesystem::create_directory(dept);
  test::Department d = test::Department::Numbered(2);
  d.fighters[0].name = "REN\xC9\x1b[2J";  // Latin-1 E acute and an escape sequence
  d.fighters[1].name = "A\x9BJB";         // the Latin-1 C1 control CSI
  d.Write(dept);
  const std::string csv = test::Csv(temp.path() / "h.csv",
                                    "id,month,level,category,hours\r\n"
                                    "101,7,I,3,1.5\r\n102,7,I,3,2.5\r\n");
  const test::ImportRun dry = test::Import({"--dry-run", dept.string(), csv});
  EXPECT_EQ(dry.status, 0) << dry.err;
  ExpectShownLines(dry.out);
  EXPECT_EQ(dry.out,
            "  ID 101 REN\xC3\x89\\x1b[2J: 1 hours cell\n"
            "  ID 102 A\\u009bJB: 1 hours cell\n"
            "firetrain-import: " +
                temp.path().string() +
                "/dept\\x1b[2J\\n: would add 0 fire fighters; would change 0 names, 2 hours "
                "cells and 0 rates (a dry run: nothing was written)\n");

  const test::ImportRun refused = test::Import({"--year", "\x1b[2J\r", dept.string(), csv});
  EXPECT_EQ(refused.status, 2);
  ExpectShownLines(refused.err);
  EXPECT_NE(refused.err.find("\\x1b[2J\\r"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace ft
