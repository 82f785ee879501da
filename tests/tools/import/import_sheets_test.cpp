// CSV as spreadsheets save it: UTF-8 with a byte-order mark, Windows-1252
// and Latin-1, a first line "sep=", semicolons with decimal commas, names
// in decomposed form. Each file gives the department the plain CSV gives.
#include <gtest/gtest.h>

#include "tests/records/logged_changes.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

// The department in plain CSV: UTF-8, commas, decimal points. Its names
// hold Ô, É and Ü; the first holds a comma as well.
const std::string Plain =
    "id,name,month,level,category,hours,rate\r\n"
    "205,\"C\xC3\x94T\xC3\x89, REN\xC3\x89\",7,I,3,1.5,18.25\r\n"
    "42,M\xC3\x9CLLER ANN,10,II,14,12,9.5\r\n"
    "42,,10,III,28,0.5,\r\n";

// The same rows as a spreadsheet of a locale with decimal commas saves them.
const std::string Semicolons =
    "id;name;month;level;category;hours;rate\r\n"
    "205;\"C\xC3\x94T\xC3\x89, REN\xC3\x89\";7;I;3;1,5;18,25\r\n"
    "42;M\xC3\x9CLLER ANN;10;II;14;12;9,5\r\n"
    "42;;10;III;28;0,5;\r\n";

// The same text in Windows-1252 (Ô, É, Ü are Latin-1 there as well).
std::string InCp1252(const std::string& utf8) {
  // The text is changed in a copy, one letter at a time. Only the three letters the test tables
  // use are covered, so a new accented letter in Plain or Semicolons needs its own pair here, or
  // its UTF-8 bytes stay in the result.
  std::string out = utf8;
  // The first pair spells out its type so that the list has one to deduce; the other two follow
  // it.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xC3\x94", "\xD4"},
                                 {"\xC3\x89", "\xC9"},
                                 {"\xC3\x9C", "\xDC"}}) {
    // Two bytes become one, as C3 94 becomes D4. No replacement is a C3 byte, so none can start a
    // new match, and the search from the front comes to an end.
    for (std::size_t at; (at = out.find(from)) != std::string::npos;) out.replace(at, 2, to);
  }
  return out;
}

// Told on the error stream of an import that still succeeds, whether the semicolons were found in
// the header, named by a sep= line or asked for. The bare name f.csv is what ImportInto leaves of
// the path.
const char* const SemicolonNote = "f.csv: read as semicolon-separated with decimal commas\n";

// The department an import of csv gives, by file; with what it said.
struct Imported {
  test::ImportRun run;
  // Stays empty when the import fails, so two failed imports would compare equal here; look at the
  // status first.
  std::map<std::string, std::string> files;
};

// Imports csv into the folder name under temp. The options are taken by value because the folder
// and the CSV path are added behind them to make the whole command line.
Imported ImportInto(const test::TempDir& temp, const std::string& name,
                    std::vector<std::string> options, const std::string& csv) {
  const std::filesystem::path dir = temp.path() / name;
  options.push_back(dir.string());
  // Every case uses the name f.csv, so the expected messages can be written out in full whatever
  // the case.
  options.push_back(test::Csv(temp.path() / "f.csv", csv));
  Imported imported{test::Import(options), {}};
  // The file named as "f.csv" in what is told.
  const std::string folder = temp.path().string() + "/";
  // A reference, so that the erasing below changes the text that is returned.
  std::string& err = imported.run.err;
  // Takes out each mention of the temporary folder with its slash, so "<folder>/f.csv:2: name" is
  // left as "f.csv:2: name". Each pass shortens the text, which ends the loop.
  for (std::size_t at; (at = err.find(folder)) != std::string::npos;) err.erase(at, folder.size());
  // A refused import leaves no department folder to read.
  if (imported.run.status == 0) {
    imported.files = test::FolderBytes(dir);
    // The log of changes without the times, which differ from run to run.
    std::string logged;
    for (const std::string& line : test::LoggedChanges(dir)) logged += line + "\n";
    // Puts the lines without times in place of the log's raw bytes; with the raw bytes, no two
    // runs would compare equal.
    imported.files[std::string(ChangeLogFile)] = logged;
  }
  return imported;
}

// The plain import is the yardstick: each case must succeed, say exactly its err and leave the
// same files, byte for byte, apart from the times in the log of changes.
TEST(ImportSheets, FilesAsSpreadsheetsSaveThemGiveWhatThePlainFileGives) {
  // The case with decimal points takes the first 41 bytes of Semicolons, its heading of 39
  // characters with CR LF, so a change to that heading has to change the 41 too. The decomposed
  // names write a letter and then its mark, as O and CC 82 for Ô, and must come out as the single
  // letter.
  const struct {
    const char* label;
    std::vector<std::string> options;
    std::string csv;
    // The whole error text, with the folder taken out; empty means the import has nothing to say.
    std::string err;
  } cases[] = {
      {"UTF-8 with a byte-order mark", {}, "\xEF\xBB\xBF" + Plain, ""},
      {"Windows-1252", {"--encoding", "cp1252"}, InCp1252(Plain), ""},
      {"Latin-1", {"--encoding", "latin1"}, InCp1252(Plain), ""},
      {"UTF-8 asked for", {"--encoding", "utf-8", "--delimiter", ","}, Plain, ""},
      {"a first line sep=,", {}, "sep=,\r\n" + Plain, ""},
      {"a byte-order mark and sep=, ended by LF", {}, "\xEF\xBB\xBFsep=,\n" + Plain, ""},
      {"a first line sep=;", {}, "sep=;\r\n" + Semicolons, SemicolonNote},
      {"semicolons found from the header", {}, Semicolons, SemicolonNote},
      {"semicolons asked for", {"--delimiter", ";"}, Semicolons, SemicolonNote},
      {"semicolons with decimal points",
       {},
       "sep=;\r\n" + Semicolons.substr(0, 41) +
           "205;\"C\xC3\x94T\xC3\x89, REN\xC3\x89\";7;I;3;1.5;18.25\r\n"
           "42;M\xC3\x9CLLER ANN;10;II;14;12;9.5\r\n42;;10;III;28;0.5;\r\n",
       SemicolonNote},
      {"Windows-1252, semicolons, a byte-order mark in front",
       {"--encoding", "cp1252"},
       "\xEF\xBB\xBF" + InCp1252(Semicolons),
       SemicolonNote},
      {"names in decomposed form",
       {},
       "id,name,month,level,category,hours,rate\r\n"
       "205,\"CO\xCC\x82TE\xCC\x81, RENE\xCC\x81\",7,I,3,1.5,18.25\r\n"
       "42,MU\xCC\x88LLER ANN,10,II,14,12,9.5\r\n42,,10,III,28,0.5,\r\n",
       ""},
  };
  test::TempDir temp;
  const Imported plain = ImportInto(temp, "plain", {}, Plain);
  // Stops the test here, since a failed baseline has no files worth comparing with.
  ASSERT_EQ(plain.run.status, 0) << plain.run.err;
  // Three rows give two masters, because the two rows of ID 42 are one fire fighter.
  ASSERT_EQ(test::CurrentRaw(temp.path() / "plain").masters.size(), 2u);
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The running number gives each case its own folder, sheet1, sheet2 and so on, so none builds
    // on what another wrote.
    const Imported sheet = ImportInto(temp, "sheet" + std::to_string(++n), c.options, c.csv);
    EXPECT_EQ(sheet.run.status, 0);
    EXPECT_EQ(sheet.run.err, c.err);
    // EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the bytes of both departments.
    EXPECT_TRUE(sheet.files == plain.files);
  }
}

// Faults in the file itself end with status 1, the exact fault lines and no department folder.
TEST(ImportSheets, WhatASpreadsheetCannotMeanIsRefusedWithItsHint) {
  const std::string header = "id,name,month,level,category,hours,rate\r\n";
  const std::string cp1252Hint =
      "; if it was saved in Windows-1252, as a spreadsheet saves CSV, import it with "
      "--encoding cp1252\n";
  const struct {
    const char* label;
    std::vector<std::string> options;
    // A literal is split where B follows a hex escape, because the escape would otherwise take the
    // B in as one more digit.
    std::string csv;
    std::string err;  // the lines of the faults, before the count
  } cases[] = {
      {"Windows-1252 read as UTF-8: the hint once a file",
       {},
       header + "205,C\xD4T\xC9,7,I,3,1.5,\r\n42,M\xDCLLER,7,I,3,1.5,\r\n",
       "f.csv:2: name: not UTF-8 (save the file as CSV in UTF-8)" + cp1252Hint +
           "f.csv:3: name: not UTF-8 (save the file as CSV in UTF-8)\n"},
      {"a heading in Windows-1252 read as UTF-8",
       {},
       "id,n\xE4me\r\n",
       "f.csv:1: column 2: the heading is not UTF-8 (save the file as CSV in UTF-8)" + cp1252Hint},
      {"the euro sign of Windows-1252 in a name",
       {"--encoding", "cp1252"},
       header + "205,EUR \x80,7,I,3,1.5,\r\n",
       "f.csv:2: name: \"EUR \xE2\x82\xAC\" holds the character U+20AC, which a name cannot "
       "hold (names are kept in Latin-1)\n"},
      {"a typographic quote of Windows-1252 in a name",
       {"--encoding", "cp1252"},
       header + "205,\x93"
                "BUD\x94,7,I,3,1.5,\r\n",
       "f.csv:2: name: \"\xE2\x80\x9C"
       "BUD\xE2\x80\x9D\" holds the character U+201C, which a "
       "name cannot hold (names are kept in Latin-1)\n"},
      {"a code Windows-1252 leaves unassigned",
       {"--encoding", "cp1252"},
       header + "205,A\x81,7,I,3,1.5,\r\n",
       "f.csv:2: name: \"A\\u0081\" holds the control character U+0081\n"},
      {"0x80 in Latin-1 is a control character",
       {"--encoding", "latin1"},
       header + "205,EUR \x80,7,I,3,1.5,\r\n",
       "f.csv:2: name: \"EUR \\u0080\" holds the control character U+0080\n"},
      {"a mark that makes no Latin-1 letter",
       {},
       header + "205,E\xCC\x84VA,7,I,3,1.5,\r\n",
       "f.csv:2: name: \"E\xCC\x84VA\" holds the character U+0304, which a name cannot hold "
       "(names are kept in Latin-1)\n"},
      {"decimal commas with two decimals",
       {},
       "id;month;level;category;hours\r\n205;7;I;3;1,25\r\n",
       "f.csv: read as semicolon-separated with decimal commas\n"
       "f.csv:2: hours: \"1,25\" has more than one decimal (hours are kept in tenths)\n"},
      {"a comma and a point in one number",
       {},
       "id;month;rate\r\n205;7;1.000,5\r\n",
       "f.csv: read as semicolon-separated with decimal commas\n"
       "f.csv:2: rate: \"1.000,5\" is not a rate (0 to 99.9999, a comma before the decimals)\n"},
      {"semicolons where commas are asked for",
       {"--delimiter", ","},
       "id;name\r\n205;X\r\n",
       "f.csv:1: id;name: not a column the import reads (it reads id, name, month, level, "
       "category, hours, rate, title, amount, or a category's column headed \"N\" or \"N "
       "TITLE\"); the fields seem to be separated by semicolons, and a CSV file separates them "
       "by commas\n"
       "f.csv:1: id: missing: every file names its fire fighters by ID\n"},
      {"commas where a sep= line names semicolons",
       {},
       "sep=;\r\nid,name\r\n205,X\r\n",
       "f.csv:2: id,name: not a column the import reads (it reads id, name, month, level, "
       "category, hours, rate, title, amount, or a category's column headed \"N\" or \"N "
       "TITLE\")\n"
       "f.csv:2: id: missing: every file names its fire fighters by ID\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir temp;
    const Imported run = ImportInto(temp, "dept", c.options, c.csv);
    EXPECT_EQ(run.run.status, 1);
    // Cuts off the closing line, which starts with the program's name, by finding that name's last
    // occurrence. If it is not there, the whole text is compared.
    EXPECT_EQ(run.run.err.substr(0, run.run.err.rfind("firetrain-import: ")), c.err);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "dept"));
  }
}

// Status 2 sets a refused option apart from a fault in the file, which gives 1.
TEST(ImportSheets, AnEncodingOrDelimiterNotKnownIsAnOptionRefused) {
  for (const std::vector<std::string>& options : {std::vector<std::string>{"--encoding", "utf-16"},
                                                  {"--delimiter", "\t"},
                                                  {"--delimiter", ",;"}}) {
    test::TempDir temp;
    const Imported run = ImportInto(temp, "dept", options, "id\r\n205\r\n");
    // options[1] is the refused value, which tells the cases apart when one fails.
    EXPECT_EQ(run.run.status, 2) << options[1];
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "dept"));
  }
}

}  // namespace
}  // namespace ft
