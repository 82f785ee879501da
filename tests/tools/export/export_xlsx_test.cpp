// The workbook of --xlsx: its sheets hold the CSV of both forms, cell for
// cell, as numbers with their formats; it replaces FILE only when whole; a
// FILE it cannot be written to is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "records/rates.h"
#include "storage/fault.h"
#include "tests/support/full_disk.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/export/workbook_reading.h"
#include "tools/export/xlsx.h"

namespace ft {
namespace {

using exporter::ExportSet;
using test::Export;
using test::Fighter;
using test::RatesAll;

// O"NEIL's name has a quote and a comma, MÜLLER's is Latin-1; COOK is
// deleted, ZERO has no hours. Category 3 is titled "H,Z", 15 blank.
test::Department CurrentFighters() {
  std::array<float, 12> oneil = RatesAll(10.25f);
  oneil[static_cast<std::size_t>(TrainingMonth(3) - 1)] = 12.3456f;
  return {.fighters = {
              {.id = 205,
               .name = "O\"NEIL, PAT",
               .current = oneil,
               .hours = {{3, 15, 7, 999}, {1, 3, 10, 15}, {2, 28, 3, 25}, {1, 3, 10, 40, true}}},
              {.id = 150,
               .name = "COOK PAT",
               .deleted = true,
               .current = RatesAll(10.00f),
               .hours = {{1, 1, 10, 50}}},
              {.id = 42,
               .name = "M\xDCLLER ANN",
               .current = RatesAll(0.0007f),
               .hours = {{1, 1, 1, 123}, {3, 20, 12, 10, true}}},
              {.id = 7, .name = "BIG ZERO", .current = RatesAll(8.50f)}}};
}

class XlsxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteCurrent(dir.path(), CurrentFighters());
    test::SetCategoryTitle(dir.path() / CurrentSet.control, 3, "H,Z ");
    test::SetCategoryTitle(dir.path() / CurrentSet.control, 15, "    ");
    test::Department{.fighters = {{.id = 9,
                                   .name = "HIST ONE",
                                   .current = RatesAll(20.00f),
                                   .hours = {{1, 5, 8, 30}}}}}
        .WriteHistory(dir.path());
  }
  std::string Dir() const { return dir.path().string(); }
  std::filesystem::path Book() const { return out.path() / "hours.xlsx"; }
  test::TempDir dir;
  test::TempDir out;
};

// The number format of each column, "" for a text: the long form, then
// the wide form (id, name, 28 categories, hours, amount).
const std::vector<std::string> CellFormats{"General", "",    "General", "",    "General",
                                           "",        "0.0", "0.0000",  "0.00"};
std::vector<std::string> WideFormats() {
  std::vector<std::string> formats{"General", ""};
  formats.insert(formats.end(), 29, "0.0");
  formats.push_back("0.00");
  return formats;
}

// The sheet holds the CSV's rows: the headings as bold texts, then each
// field as the text, or as the number of the column's format.
void ExpectSheetHoldsCsv(const test::Sheet& sheet, const std::string& csv,
                         const std::vector<std::string>& formats, const std::string& what) {
  const auto rows = test::CsvRows(csv);
  ASSERT_EQ(sheet.rows.size(), rows.size()) << what;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), formats.size()) << what;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const test::SheetCell cell = c < sheet.rows[r].size() ? sheet.rows[r][c] : test::SheetCell{};
      const std::string at = what + " row " + std::to_string(r + 1) + " column " +
                             std::to_string(c + 1) + " (" + rows[r][c] + ")";
      EXPECT_EQ(cell.bold, r == 0) << at;
      if (r == 0 || formats[c].empty()) {
        EXPECT_FALSE(cell.number) << at;
        EXPECT_EQ(cell.text, rows[r][c]) << at;
        continue;
      }
      EXPECT_TRUE(cell.number) << at;
      EXPECT_EQ(cell.format, formats[c]) << at;
      EXPECT_EQ(std::stod(cell.text), std::stod(rows[r][c])) << at << " read " << cell.text;
    }
  }
}

TEST_F(XlsxTest, TheSheetsHoldTheCsvOfBothFormsAsNumbers) {
  if (!test::UnzipAvailable()) GTEST_SKIP() << "unzip missing (the Debian package unzip)";
  const std::vector<std::vector<std::string>> options{
      {}, {"--year", "prior"}, {"--set", "history"}, {"--set", "history", "--year", "prior"}};
  for (const auto& chosen : options) {
    std::string what = "options:";
    for (const std::string& o : chosen) what += " " + o;
    std::vector<std::string> args = chosen;
    args.insert(args.end(), {"--xlsx", Book().string(), Dir()});
    const test::ExportRun run = Export(args);
    ASSERT_EQ(run.status, 0) << what << run.err;
    EXPECT_EQ(run.out, "") << what;
    EXPECT_EQ(run.err, "") << what;
    args.resize(chosen.size());
    args.push_back(Dir());
    const std::string cells = Export(args).out;
    args.insert(args.end() - 1, "--wide");
    const std::string wide = Export(args).out;
    ExpectSheetHoldsCsv(test::ReadSheet(Book(), 1), cells, CellFormats, what + " cells");
    ExpectSheetHoldsCsv(test::ReadSheet(Book(), 2), wide, WideFormats(), what + " wide");
  }
}

TEST_F(XlsxTest, NamesAreUnicodeAndTheHeadingsStayInView) {
  if (!test::UnzipAvailable()) GTEST_SKIP() << "unzip missing (the Debian package unzip)";
  ASSERT_EQ(Export({"--xlsx", Book().string(), Dir()}).status, 0);
  const std::string names = test::ZipMember(Book(), "xl/workbook.xml");
  EXPECT_NE(names.find(R"(<sheet name="cells" sheetId="1")"), std::string::npos) << names;
  EXPECT_NE(names.find(R"(<sheet name="fire fighters" sheetId="2")"), std::string::npos) << names;
  for (const int n : {1, 2}) {
    const test::Sheet sheet = test::ReadSheet(Book(), n);
    EXPECT_EQ(sheet.frozenRows, 1) << "sheet " << n;
    // The rows by ID: 7, 42 MÜLLER, 205 O"NEIL (cells: MÜLLER's first).
    const std::string muller = n == 1 ? sheet.rows.at(1).at(1).text : sheet.rows.at(2).at(1).text;
    EXPECT_EQ(muller, "M\xC3\x9CLLER ANN") << "sheet " << n;
    // Each column at least as wide as its widest field as the CSV shows it.
    const auto csv = test::CsvRows(
        Export(n == 1 ? std::vector<std::string>{Dir()} : std::vector<std::string>{"--wide", Dir()})
            .out);
    ASSERT_EQ(sheet.widths.size(), csv.at(0).size()) << "sheet " << n;
    for (std::size_t c = 0; c < sheet.widths.size(); ++c) {
      double widest = 0;
      for (const auto& row : csv) {
        const std::string& text = row.at(c);
        widest = std::max(
            widest, static_cast<double>(std::count_if(text.begin(), text.end(),
                                                      [](char b) { return (b & 0xC0) != 0x80; })));
      }
      // As wide as the widest field, with a little room but no more.
      EXPECT_GE(sheet.widths[c], widest) << "sheet " << n << " column " << c + 1;
      EXPECT_LE(sheet.widths[c], widest + 4) << "sheet " << n << " column " << c + 1;
    }
  }
}

TEST_F(XlsxTest, AWholeWorkbookReplacesFileAndKeepsItsPermissions) {
  test::WriteFileBytes(Book(), "the old workbook");
  ::chmod(Book().c_str(), 0640);
  // What an export stopped dead left beside the name.
  test::WriteFileBytes(Book().string() + ".NEW", "half a workbook");
  const auto before = test::FolderBytes(dir.path());
  const test::ExportRun run = Export({"--xlsx", Book().string(), Dir()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(test::ReadFileBytes(Book()).substr(0, 2), "PK");
  EXPECT_EQ(std::filesystem::status(Book()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  // Only the workbook is left in its folder; the department is unchanged.
  EXPECT_EQ(test::FolderBytes(out.path()).size(), 1u);
  EXPECT_EQ(test::FolderBytes(dir.path()), before);
  // A link planted beside the name is removed, never written through.
  test::WriteFileBytes(out.path() / "other", "another file");
  std::filesystem::create_symlink(out.path() / "other", Book().string() + ".NEW");
  ASSERT_EQ(Export({"--xlsx", Book().string(), Dir()}).status, 0);
  EXPECT_EQ(test::ReadFileBytes(out.path() / "other"), "another file");
  EXPECT_EQ(test::FolderBytes(out.path()).size(), 2u);
}

TEST_F(XlsxTest, AStoppedWorkbookLeavesFileAsItWas) {
  test::WriteFileBytes(Book(), "the old workbook");
  const auto unchanged = [&](const std::string& what) {
    EXPECT_EQ(test::ReadFileBytes(Book()), "the old workbook") << what;
    EXPECT_EQ(test::FolderBytes(out.path()).size(), 1u) << what << ": a new file was left";
  };
  {
    // More rows than a sheet may hold.
    ExportSet set(dir.path(), CurrentSet, exporter::Year::Current);
    try {
      exporter::WriteWorkbook(set, Book(), dir.path(), 4);
      ADD_FAILURE() << "a sheet of 4 rows took them all";
    } catch (const exporter::ExportFault& fault) {
      EXPECT_NE(std::string(fault.what()).find("sheet \"cells\" holds 4 rows"), std::string::npos)
          << fault.what();
    }
    unchanged("too many rows");
  }
  {
    // A full disk.
    const test::Report report = test::OnFullDisk([&](test::Report& r) {
      test::LimitFileSize(2000);
      const test::ExportRun run = Export({"--xlsx", Book().string(), Dir()});
      r["exit"] = std::to_string(run.status);
      r["err"] = run.err;
    });
    EXPECT_EQ(report.at("exit"), "1") << report.at("err");
    EXPECT_NE(report.at("err").find(Book().string() +
                                    ": the workbook could not be written: the disk is full"),
              std::string::npos)
        << report.at("err");
    unchanged("a full disk");
  }
  {
    // A department that cannot be read.
    std::filesystem::remove(dir.path() / CurrentSet.rates);
    const test::ExportRun run = Export({"--xlsx", Book().string(), Dir()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string(CurrentSet.rates) + " is missing"), std::string::npos)
        << run.err;
    unchanged("a missing file");
  }
}

TEST_F(XlsxTest, AFileThatCannotBeAWorkbookIsRefused) {
  test::WriteFileBytes(out.path() / "plain", "x");
  const std::string o = out.path().string();
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;
  } cases[] = {
      {{"--xlsx", o, Dir()}, 1, o + ": is a folder"},
      {{"--xlsx", o + "/", Dir()}, 1, o + "/: names a folder"},
      {{"--xlsx", o + "/none/hours.xlsx", Dir()}, 1, "the folder " + o + "/none does not exist"},
      {{"--xlsx", o + "/plain/hours.xlsx", Dir()}, 1, o + "/plain is not a folder"},
      {{"--xlsx", "/dev/null", Dir()}, 1, "/dev/null: not a plain file"},
      {{"--xlsx", "", Dir()}, 2, "--xlsx: names no file"},
      {{"--xlsx", o + "/a.xlsx", "--wide", Dir()}, 2, "--wide excludes --xlsx"},
      {{"--bom", "--xlsx", o + "/a.xlsx", Dir()}, 2, "--bom excludes --xlsx"},
  };
  for (const auto& c : cases) {
    const test::ExportRun run = Export(c.args);
    EXPECT_EQ(run.status, c.status) << c.said;
    EXPECT_EQ(run.out, "") << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    const auto left = test::FolderBytes(out.path());
    EXPECT_EQ(left.size(), 1u) << c.said << ": " << left.rbegin()->first;
  }
  // In the department's folder only a *.xlsx, which no file of it is named.
  const auto before = test::FolderBytes(dir.path());
  for (const std::string& name : {std::string(CurrentSet.master), std::string("hours")}) {
    const test::ExportRun run = Export({"--xlsx", (dir.path() / name).string(), Dir()});
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_NE(run.err.find("is named *.xlsx"), std::string::npos) << run.err;
  }
  EXPECT_EQ(test::FolderBytes(dir.path()), before);
  EXPECT_EQ(Export({"--xlsx", (dir.path() / "Hours.XLSX").string(), Dir()}).status, 0);
}

}  // namespace
}  // namespace ft
