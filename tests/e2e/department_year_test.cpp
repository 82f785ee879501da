// A department's year lived through the real programs, each started as a
// process with its keys from a file: a sample department; a rate changed;
// an ID searched for by name and the list of all IDs printed; a back-up to
// a drive folder; the deleted masters purged; the back-up restored into the
// same folder and into a new one; the year-end with its roll-over to a
// second drive folder and the history set restored from it; the eight
// reports printed for all personnel; an export, edited and merged back in;
// a second year-end. After every step firetrain-check finds the folder the
// step changed sound, and each report's cells and totals are those summed
// from the export of the same set. A failure names the step and says what
// was wrong, with the output of the program or of the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/year_support.h"
#include "tests/support/folder.h"

namespace ft::test::year {
namespace {

namespace fs = std::filesystem;

constexpr int Fighters = 40;
constexpr int Deleted = 3;
constexpr long NewRate = 200000;     // 20.0000, typed as 200000 in RATEMNT
constexpr long MergedRate = 250000;  // 25.0000, put in by the import
constexpr int ReportMonth = 10;      // October, typed as 10

// The keys that follow the report menu's "DATA CORRECT" for each report:
// month, all personnel, no other copy, F1 back to the menu.
const char* const ReportKeys[] = {"",        "10YN{F1}", "10YN{F1}", "10N{F1}", "10N{F1}",
                                  "YNN{F1}", "YNN{F1}",  "N",        "N"};
const char* const ReportPrograms[] = {"",        "RPTMIND",  "RPTMINDR", "RPTMCAT", "RPTMCATR",
                                      "RPTAIND", "RPTAINDR", "RPTACAT",  "RPTACATR"};

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// Every regular file of a folder, by name.
std::map<std::string, std::string> FilesOf(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry);
  }
  return files;
}

// The names of the files of before that are missing or other in now.
std::string ChangedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& now,
                         const std::set<std::string>& only = {}) {
  std::string changed;
  for (const auto& [name, bytes] : before) {
    if (!only.empty() && !only.contains(name)) continue;
    const auto it = now.find(name);
    if (it == now.end()) {
      changed += " " + name + " (missing)";
    } else if (it->second != bytes) {
      changed += " " + name;
    }
  }
  return changed;
}

// The rows of an export as text, one a line, without the columns left out.
std::string RowsWithout(const HoursCsv& csv, const std::set<std::size_t>& leftOut) {
  std::string text;
  for (const HoursRow& row : csv.rows) {
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      if (!leftOut.contains(i)) text += row.fields[i] + ",";
    }
    text += "\n";
  }
  return text;
}

// The first line in which two texts differ, both ways; empty when they agree.
std::string FirstDifference(const std::string& got, const std::string& want) {
  if (got == want) return "";
  std::istringstream a(got);
  std::istringstream b(want);
  std::string x;
  std::string y;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "they differ in their line ends";
    if (!moreA || !moreB || x != y) {
      return "line " + std::to_string(line) + " is \"" + (moreA ? x : "(none)") +
             "\" where it should be \"" + (moreB ? y : "(none)") + "\" (" +
             std::to_string(std::count(got.begin(), got.end(), '\n')) + " lines, should be " +
             std::to_string(std::count(want.begin(), want.end(), '\n')) + ")";
    }
  }
}

// The IDs listed in one list and not in the other, or listed by another name.
std::string ListDifference(const std::map<std::string, std::string>& got,
                           const std::map<std::string, std::string>& want) {
  std::string text;
  for (const auto& [id, name] : got) {
    const auto it = want.find(id);
    if (it == want.end()) text += " " + id + " " + name + " is listed but should not be;";
    if (it != want.end() && it->second != name) text += " " + id + " is listed as " + name + ";";
  }
  for (const auto& [id, name] : want) {
    if (!got.contains(id)) text += " " + id + " " + name + " is missing;";
  }
  return text;
}

std::string CsvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvText(const HoursCsv& csv) {
  std::vector<std::vector<std::string>> records{csv.header};
  for (const HoursRow& row : csv.rows) records.push_back(row.fields);
  std::string text;
  for (const auto& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) text += (i ? "," : "") + CsvField(record[i]);
    text += "\r\n";
  }
  return text;
}

std::string FourPlaces(long tenThousandths) {
  std::string digits = std::to_string(tenThousandths);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits.substr(0, digits.size() - 4) + "." + digits.substr(digits.size() - 4);
}

class DepartmentYear : public ::testing::Test {
 protected:
  TempDir root;
  const fs::path dept = root.path() / "dept";
  const fs::path fresh = root.path() / "restored";
  const fs::path backup = root.path() / "backup";
  const fs::path history = root.path() / "history";
  const fs::path history2 = root.path() / "history2";
  const fs::path work = root.path() / "work";

  HoursCsv sample;                // the export of the sample
  HoursCsv current;               // the export after the last step that changed hours or rates
  HoursCsv yearClosed;            // the export of the current set before the first year-end
  HoursCsv historySet;            // the export of the history set after the history restore
  HoursCsv secondYear;            // the export of the current set before the second year-end
  IdList idList;                  // the first list of ID numbers by name
  std::set<std::string> deleted;  // the IDs of the masters marked deleted
  std::map<std::string, std::string> atBackUp;  // the folder's files when backed up
  std::string rateChanged;                      // the ID whose rates RATEMNT changed
  std::map<fs::path, std::map<std::string, std::string>> faultsSince;  // line: first step
  int runs = 0;

  void SetUp() override {
    for (const fs::path& dir : {dept, fresh, backup, history, history2, work}) {
      fs::create_directories(dir);
    }
  }

  // firetrain run in dir with the options and keys given; its output and
  // the screen it ended on.
  Ran Firetrain(const fs::path& dir, const std::string& options, const std::string& keys) {
    const std::string name = "run" + std::to_string(++runs);
    const fs::path keysFile = work / (name + ".keys");
    const fs::path screenFile = work / (name + ".screen");
    WriteFileBytes(keysFile, keys);
    Ran ran = RunIn(dir, std::string(FT_BINARY) + " " + options + " --keys " +
                             Quote(keysFile.string()) + " --screen " +
                             Quote(screenFile.string()) + " UTILMENU");
    ran.output += "the screen it ended on:\n" + ReadFileBytes(screenFile);
    return ran;
  }

  // A run that ends normally (F1 on the utilities menu).
  void ExpectEnded(const std::string& step, const Ran& ran) {
    EXPECT_EQ(ran.status, 0) << step << ": firetrain ended with status " << ran.status
                             << " (3: it waited for keys the step does not give):\n"
                             << ran.output;
  }

  // firetrain-check on the folder a step changed. A fault that an earlier
  // step's check showed as well is marked with the step that first showed
  // it; when every one of them is such, only the first is shown.
  void Check(const std::string& step, const fs::path& dir) {
    const Ran ran = RunIn(dir, std::string(FT_CHECK_BINARY) + " .");
    std::map<std::string, std::string>& since = faultsSince[dir];
    std::string lines;
    std::string first;
    int old = 0;
    int all = 0;
    std::istringstream in(ran.output);
    for (std::string line; std::getline(in, line); ++all) {
      const auto [it, isNew] = since.emplace(line, step);
      old += isNew ? 0 : 1;
      if (first.empty()) first = line + "   [since: " + it->second + "]\n";
      lines += line + (isNew ? "" : "   [since: " + it->second + "]") + "\n";
    }
    const std::string shown =
        all > 0 && old == all
            ? std::to_string(all) + " lines, all left by an earlier step; the first:\n" + first
            : lines;
    EXPECT_EQ(ran.status, 0) << step << ": firetrain-check " << dir.filename().string()
                             << " exited " << ran.status << ":\n"
                             << shown;
  }

  // The export of dir with the options given, read; empty with a failure
  // that names the step when it cannot be had.
  HoursCsv Export(const std::string& step, const fs::path& dir, const std::string& options = "") {
    const fs::path file = work / ("export" + std::to_string(++runs) + ".csv");
    const Ran ran = RunIn(
        dir, std::string(FT_EXPORT_BINARY) + " " + options + " . 2>&1 >" + Quote(file.string()));
    HoursCsv csv = ReadHoursCsv(ReadFileBytes(file));
    if (ran.status != 0 || !csv.fault.empty()) {
      ADD_FAILURE() << step << ": firetrain-export " << options << (options.empty() ? "" : " ")
                    << "of " << dir.filename().string() << " exited " << ran.status
                    << (ran.status == 0 ? " but " + csv.fault : "") << ": " << ran.output;
      return {};
    }
    return csv;
  }

  IdList PrintIdList(const std::string& step, const std::string& printout) {
    const fs::path printer = work / printout;
    const Ran ran = Firetrain(dept, "--printer " + Quote(printer.string()), "42011589Y{F1}{F1}");
    ExpectEnded(step, ran);
    Check(step, dept);
    const IdList list = ReadIdList(ReadFileBytes(printer));
    EXPECT_EQ(list.total, static_cast<long>(list.names.size()))
        << step << ": the TOTAL line of the list does not count its lines:\n"
        << ReadFileBytes(printer);
    return list;
  }

  void MakeSample();
  void ChangeRates();
  void FindIds();
  void BackUp();
  void Purge();
  void RestoreHere();
  void RestoreIntoNewFolder();
  void CloseTheYear();
  void RestoreHistory();
  void PrintReport(int report, const HoursCsv& set, const std::string& year);
  void MergeEditedExport();
  void CloseTheSecondYear();
  void RestoreTheSecondHistory();
};

void DepartmentYear::MakeSample() {
  const Ran ran =
      RunIn(dept.parent_path(), std::string(FT_SAMPLE_BINARY) + " --fighters " +
                                    std::to_string(Fighters) + " --deleted " +
                                    std::to_string(Deleted) + " --seed 11 " + Quote(dept.string()));
  ASSERT_EQ(ran.status, 0) << "sample: firetrain-sample failed: " << ran.output;
  Check("sample", dept);
  sample = current = Export("sample", dept);
  ASSERT_FALSE(sample.rows.empty()) << "sample: the export holds no hours";
  // The pages by individual are matched to the export by name.
  std::map<std::string, std::string> idOfName;
  for (const HoursRow& row : sample.rows) {
    ASSERT_TRUE(idOfName.emplace(row.name, row.id).first->second == row.id)
        << "sample: two fire fighters are named " << row.name << "; take another seed";
  }
}

void DepartmentYear::ChangeRates() {
  const std::string step = "rate change (RATEMNT)";
  rateChanged = sample.rows.front().id;
  // July typed, then F2 copies it into every month to June; F3 and Y save.
  ExpectEnded(step, Firetrain(dept, "",
                              "3" + rateChanged + "{ENTER}" + std::to_string(NewRate) +
                                  "{F2}{F3}Y{F1}{F1}"));
  Check(step, dept);
  current = Export(step, dept);
  ASSERT_EQ(current.rows.size(), sample.rows.size()) << step << ": the export lost or won rows";
  for (std::size_t n = 0; n < current.rows.size(); ++n) {
    const HoursRow& now = current.rows[n];
    const HoursRow& was = sample.rows[n];
    if (now.id != rateChanged) {
      EXPECT_EQ(now.fields, was.fields) << step << ": row " << n + 2 << " of another ID changed";
      continue;
    }
    EXPECT_EQ(now.rate10000, NewRate) << step << ": ID " << now.id << " month " << now.month
                                      << " has rate " << now.fields[7] << " in the export";
    EXPECT_EQ(now.cents, now.tenths * NewRate / 1000)
        << step << ": ID " << now.id << " month " << now.month << ": amount " << now.fields[8]
        << " for " << now.fields[6] << " hours at the new rate";
  }
}

void DepartmentYear::FindIds() {
  std::string step = "ID list (IDFIND 2)";
  idList = PrintIdList(step, "idlist.txt");
  // The wide export has a row for every master not marked deleted.
  const Ran wide = RunIn(dept, std::string(FT_EXPORT_BINARY) + " --wide . 2>/dev/null");
  EXPECT_EQ(wide.status, 0) << step << ": firetrain-export --wide failed";
  std::map<std::string, std::string> exported;
  const auto records = CsvRecords(wide.output);
  for (std::size_t n = 1; n < records.size(); ++n) {
    if (records[n].size() > 1) exported[records[n][0]] = records[n][1];
  }
  for (const auto& [id, name] : exported) {
    EXPECT_EQ(idList.names[id], name) << step << ": ID " << id << " of the export";
  }
  for (const auto& [id, name] : idList.names) {
    if (!exported.contains(id)) deleted.insert(id);
  }
  EXPECT_EQ(idList.total, Fighters) << step << ": the list counts all masters, deleted or not";
  EXPECT_EQ(static_cast<int>(deleted.size()), Deleted)
      << step << ": the listed IDs that the export leaves out are the deleted masters";
  EXPECT_EQ(idList.currentRates[rateChanged], NewRate)
      << step << ": ID " << rateChanged << " lists the current rate RATEMNT saved";
  ASSERT_FALSE(deleted.empty()) << step << ": no deleted master to search for";

  // The search by the surname of a deleted master lists every master of
  // the list whose name starts with it, with its ID.
  step = "ID search (IDFIND 1)";
  const std::string surname = Words(idList.names[*deleted.begin()])[0];
  const Ran ran = Firetrain(dept, "", "41" + surname + "{ENTER}");
  EXPECT_EQ(ran.status, 3) << step << ": the search should wait on its screen:\n" << ran.output;
  EXPECT_NE(ran.output.find("KWS30004"), std::string::npos) << step << ":\n" << ran.output;
  const std::string screen = ran.output.substr(ran.output.find("the screen it ended on:"));
  for (const auto& [id, name] : idList.names) {
    if (name.rfind(surname, 0) != 0) continue;
    EXPECT_NE(screen.find(id + "   " + name), std::string::npos)
        << step << ": \"" << surname << "\" does not show " << id << " " << name << ":\n"
        << ran.output;
  }
  Check(step, dept);
}

void DepartmentYear::BackUp() {
  const std::string step = "back-up (BACKREST 1)";
  atBackUp = FilesOf(dept);
  // Drive A, one diskette of 1200 thousand bytes, date 12/05/86; Enter at
  // the diskette prompt, at each file's record count and at the end.
  ExpectEnded(step, Firetrain(dept, "--drive A=" + Quote(backup.string()),
                              "11A1200{ENTER}{ENTER}120586Y" + Repeat("{ENTER}", 7) + "{F1}"));
  Check(step, dept);
  EXPECT_EQ(ChangedFiles(atBackUp, FilesOf(dept)), "") << step << ": files changed by the back-up";
  ASSERT_FALSE(FilesOf(backup).empty()) << step << ": nothing was written to the drive folder";
}

void DepartmentYear::Purge() {
  const std::string step = "purge (PURGEDEL)";
  ExpectEnded(step,
              Firetrain(dept, "", "5" + Repeat("Y", static_cast<int>(deleted.size())) + "{F1}"));
  Check(step, dept);
  const HoursCsv after = Export(step, dept);
  EXPECT_EQ(FirstDifference(CsvText(after), CsvText(current)), "")
      << step << ": the export changed";
  const IdList list = PrintIdList(step + ", the list after it", "idlist-purged.txt");
  std::map<std::string, std::string> kept = idList.names;
  for (const std::string& id : deleted) kept.erase(id);
  EXPECT_EQ(ListDifference(list.names, kept), "")
      << step << ": the list after the purge is the list before without the deleted masters";
}

void DepartmentYear::RestoreHere() {
  const std::string step = "restore into the same folder (BACKREST 2)";
  // The log of changes is not on the back-up: the restore leaves it as the
  // purge left it.
  std::map<std::string, std::string> expected = atBackUp;
  expected["CHANGES.CSV"] = FilesOf(dept)["CHANGES.CSV"];
  // Drive A, Enter at the insert prompt, Y for the diskette, Enter at each
  // file's record count and at the end.
  ExpectEnded(step, Firetrain(dept, "--drive A=" + Quote(backup.string()),
                              "12A{ENTER}{ENTER}Y" + Repeat("{ENTER}", 6) + "{F1}"));
  Check(step, dept);
  EXPECT_EQ(ChangedFiles(expected, FilesOf(dept)), "")
      << step << ": files not as they were when backed up";
  EXPECT_EQ(FirstDifference(CsvText(Export(step, dept)), CsvText(current)), "")
      << step << ": the export changed";
}

void DepartmentYear::RestoreIntoNewFolder() {
  const std::string step = "restore into a new folder (BACKREST 2)";
  ExpectEnded(step, Firetrain(fresh, "--drive A=" + Quote(backup.string()),
                              "12A{ENTER}{ENTER}Y" + Repeat("{ENTER}", 6) + "{F1}"));
  Check(step, fresh);
  // The back-up carries the data files; the control record (the titles) is
  // the department's own, so the export is compared without the titles.
  EXPECT_EQ(ChangedFiles(atBackUp, FilesOf(fresh),
                         {"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX", "KWR28002.DAT",
                          "KWR28003.DAT", "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"}),
            "")
      << step << ": files not as they were when backed up";
  EXPECT_EQ(FirstDifference(RowsWithout(Export(step, fresh), {5}), RowsWithout(current, {5})), "")
      << step << ": the export differs from the department's";
}

void DepartmentYear::CloseTheYear() {
  const std::string step = "year-end with roll-over (YEAREND)";
  yearClosed = current;
  // Enter past the warning; drive B, 1200, Enter at the insert prompt,
  // date 06/30/89; Enter at the end of the copy, Y to the transfer.
  ExpectEnded(step, Firetrain(dept, "--drive B=" + Quote(history.string()),
                              "2{ENTER}B1200{ENTER}{ENTER}063089Y{ENTER}{ENTER}Y{F1}"));
  Check(step, dept);
  ASSERT_FALSE(FilesOf(history).empty()) << step << ": no history set in the drive folder";
  EXPECT_EQ(FirstDifference(CsvText(Export(step, dept, "--year prior")), CsvText(yearClosed)), "")
      << step << ": the prior year is not the year closed";
  current = Export(step, dept);
  EXPECT_TRUE(current.rows.empty())
      << step << ": the new year starts with " << current.rows.size() << " hours cells";
}

void DepartmentYear::RestoreHistory() {
  const std::string step = "history restore (HISTREST)";
  // Drive B, Enter at the insert prompt, Y for the diskette, Enter at the end.
  ExpectEnded(step, Firetrain(dept, "--drive B=" + Quote(history.string()),
                              "6B{ENTER}{ENTER}Y{ENTER}{F1}"));
  Check(step, dept);
  historySet = Export(step, dept, "--set history");
  EXPECT_EQ(FirstDifference(CsvText(historySet), CsvText(yearClosed)), "")
      << step << ": the history set is not the year closed";
}

// One report for all personnel, its cells and totals read from the printer
// file and compared with those summed from the export of the set.
void DepartmentYear::PrintReport(int report, const HoursCsv& set, const std::string& year) {
  const std::string step =
      "report " + std::to_string(report) + " (" + ReportPrograms[report] + ") of " + year;
  const fs::path printer =
      work / ("report" + std::to_string(report) + "-" + std::to_string(++runs) + ".txt");
  ExpectEnded(
      step, Firetrain(dept, "--printer " + Quote(printer.string()),
                      "7" + std::to_string(report) + "070489Y" + ReportKeys[report] + "{F1}{F1}"));
  Check(step, dept);
  const std::string printout = ReadFileBytes(printer);
  const std::vector<ReportPage> pages = ReadReportPages(printout);
  const bool monthly = report <= 4;
  const bool individual = report == 1 || report == 2 || report == 5 || report == 6;
  const bool amounts = report % 2 == 0;
  const auto sums = TallyRows(set.rows, monthly ? ReportMonth : 0);
  std::set<std::string> expectedNames;
  for (const auto& [id, name] : idList.names) {
    if (!deleted.contains(id)) expectedNames.insert(name);
  }
  std::set<std::string> names;
  for (const ReportPage& page : pages) {
    const std::string where = step + ", page for " + (individual ? page.name : "all") + ":";
    EXPECT_EQ(page.fault, "") << where;
    EXPECT_EQ(page.amounts, amounts) << where << " amounts printed or missing";
    EXPECT_EQ(page.month, monthly ? "OCTOBER" : "") << where;
    names.insert(page.name);
    const auto it = sums.find(individual ? page.name : "");
    const Tally summed = it == sums.end() ? Tally() : it->second;
    Tally totals = summed;
    totals.tenths.clear();
    totals.cents.clear();
    EXPECT_EQ(Differences(page.cells, summed, amounts), "") << where << " cells";
    EXPECT_EQ(Differences(page.totals, totals, amounts), "") << where << " totals";
  }
  if (individual) {
    EXPECT_EQ(names, expectedNames) << step << ": a page for each master not deleted";
  } else {
    EXPECT_EQ(pages.size(), 1u) << step << ": one page for the department";
  }
  EXPECT_FALSE(pages.empty()) << step << ": no report page was printed:\n" << printout;
}

void DepartmentYear::MergeEditedExport() {
  const std::string step = "import --merge of an edited export (firetrain-import)";
  ASSERT_GE(historySet.rows.size(), 2u) << step << ": too few rows to edit";
  // The hours of the first row two more; every row of the last row's
  // fire fighter and month at another rate.
  HoursCsv edited = historySet;
  HoursRow& first = edited.rows.front();
  first.tenths += 20;
  first.fields[6] = Tenths(first.tenths);
  const HoursRow last = edited.rows.back();
  for (HoursRow& row : edited.rows) {
    if (row.id == last.id && row.month == last.month) {
      row.rate10000 = MergedRate;
      row.fields[7] = FourPlaces(MergedRate);
    }
  }
  const fs::path file = work / "edited.csv";
  WriteFileBytes(file, CsvText(edited));
  const Ran ran = RunIn(dept, std::string(FT_IMPORT_BINARY) + " --merge . " + Quote(file.string()));
  EXPECT_EQ(ran.status, 0) << step << ": " << ran.output;
  Check(step, dept);
  current = Export(step, dept);
  ASSERT_EQ(current.rows.size(), edited.rows.size()) << step << ": rows lost or won";
  for (std::size_t n = 0; n < edited.rows.size(); ++n) {
    const HoursRow& want = edited.rows[n];
    const HoursRow& got = current.rows[n];
    const std::string row = step + ": row " + std::to_string(n + 2) + " (ID " + want.id + ")";
    EXPECT_EQ(std::vector(got.fields.begin(), got.fields.end() - 1),
              std::vector(want.fields.begin(), want.fields.end() - 1))
        << row;
    const bool changed = n == 0 || (want.id == last.id && want.month == last.month);
    EXPECT_EQ(got.cents, changed ? want.tenths * want.rate10000 / 1000 : want.cents)
        << row << ": amount " << got.fields[8];
  }
}

void DepartmentYear::CloseTheSecondYear() {
  const std::string step = "second year-end with roll-over (YEAREND)";
  secondYear = current;
  ExpectEnded(step, Firetrain(dept, "--drive C=" + Quote(history2.string()),
                              "2{ENTER}C1200{ENTER}{ENTER}063090Y{ENTER}{ENTER}Y{F1}"));
  Check(step, dept);
  ASSERT_FALSE(FilesOf(history2).empty()) << step << ": no history set in the drive folder";
  EXPECT_EQ(FirstDifference(CsvText(Export(step, dept, "--year prior")), CsvText(secondYear)), "")
      << step << ": the prior year is not the year closed";
  EXPECT_TRUE(Export(step, dept).rows.empty()) << step << ": the new year starts with hours";
}

// The history set of the second year, with the hours and the rate merged
// in, restored and printed with amounts.
void DepartmentYear::RestoreTheSecondHistory() {
  const std::string step = "history restore of the second year (HISTREST)";
  ExpectEnded(step, Firetrain(dept, "--drive C=" + Quote(history2.string()),
                              "6C{ENTER}{ENTER}Y{ENTER}{F1}"));
  Check(step, dept);
  const HoursCsv second = Export(step, dept, "--set history");
  EXPECT_EQ(FirstDifference(CsvText(second), CsvText(secondYear)), "")
      << step << ": the history set is not the year closed";
  PrintReport(8, second.header.empty() ? secondYear : second, "the second year");
}

TEST_F(DepartmentYear, FromTheSampleToTheSecondYearEnd) {
  ASSERT_NO_FATAL_FAILURE(MakeSample());
  ASSERT_NO_FATAL_FAILURE(ChangeRates());
  ASSERT_NO_FATAL_FAILURE(FindIds());
  ASSERT_NO_FATAL_FAILURE(BackUp());
  Purge();
  RestoreHere();
  RestoreIntoNewFolder();
  ASSERT_NO_FATAL_FAILURE(CloseTheYear());
  RestoreHistory();
  // The reports read the history set: compared with its export, or with the
  // export of the year closed where the history set cannot be exported.
  const HoursCsv& set = historySet.header.empty() ? yearClosed : historySet;
  for (int report = 1; report <= 8; ++report) PrintReport(report, set, "the first year");
  if (historySet.header.empty()) historySet = yearClosed;
  ASSERT_NO_FATAL_FAILURE(MergeEditedExport());
  ASSERT_NO_FATAL_FAILURE(CloseTheSecondYear());
  RestoreTheSecondHistory();
}

}  // namespace
}  // namespace ft::test::year
