#include "bench/jobs.h"

#include <algorithm>
#include <charconv>

#include "bench/shelf.h"
#include "bench/tool_jobs.h"
#include "storage/drives.h"
#include "printer/printer.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "records/indexes.h"
#include "records/sort_request.h"
#include "reportframe/reports.h"

namespace ft::bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* Printout = "PRINTER.TXT";
// The date typed on the report menu and on the ID list's date screen.
constexpr const char* ReportDate = "070489";
// The month of the monthly reports (October: training month 4).
constexpr const char* ReportMonth = "10";
// Thousands of bytes a diskette holds, the largest the programs offer.
constexpr const char* Capacity = "1200";

// The files a report reads: the history set it prints from.
std::vector<std::string> ReportReads(bool withRates) {
  std::vector<std::string> files{"HST28000.DAT", "HST28001.DAT", "HST28001.IDX", "HST28002.DAT",
                                 "EODH28.DAT"};
  // The even-numbered reports pass true here, so their baseline reads one file more than that of
  // the odd-numbered ones.
  if (withRates) files.push_back("HST28005.DAT");
  return files;
}

// The data files of the back-up and the restore, with their record lengths
// (each diskette file starts with a header of one record).
struct SetFile {
  const char* name;
  const char* onDiskette;
  // Serves as the header size too: RecordBytesOnShelf takes it off once per diskette, so a wrong
  // length here makes a good back-up look short or long.
  int recordLength;
};
// The index files and the counters are not in this list, although Restored expects them back after
// the restore.
constexpr SetFile BackedUp[] = {{"KWR28001.DAT", "KWR28001.BUP", 510},
                                {"KWR28002.DAT", "KWR28002.BUP", 515},
                                {"KWR28003.DAT", "KWR28003.BUP", 220},
                                {"KWR28004.DAT", "KWR28004.BUP", 215},
                                {"KWR28005.DAT", "KWR28005.BUP", 200}};
// The files of the history set the year-end writes to diskettes (under the
// history names) and the history restore reads back; the counters go
// without a header on the last diskette.
constexpr SetFile HistoryOnDiskettes[] = {
    {"KWR28001.DAT", "HST28001.DAT", 510}, {"KWR28001.IDX", "HST28001.IDX", 13},
    {"KWR28001.ADX", "HST28001.ADX", 33},  {"KWR28002.DAT", "HST28002.DAT", 515},
    {"KWR28003.DAT", "HST28003.DAT", 220}, {"KWR28004.DAT", "HST28004.DAT", 215},
    {"KWR28005.DAT", "HST28005.DAT", 200}, {"KWR28000.DAT", "HST28000.DAT", 200}};
// What the restore replaces: the current set but the control record and the directory.
const std::vector<std::string> Restored{"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX",
                                        "KWR28002.DAT", "KWR28003.DAT", "KWR28004.DAT",
                                        "KWR28005.DAT", "EOD28.DAT"};

std::string Num(std::int64_t n) { return std::to_string(n); }

// The sum of a data file's records over every diskette of a shelf.
std::int64_t RecordBytesOnShelf(const fs::path& shelf, const SetFile& file) {
  // A file split over two diskettes as 1 + 2,000 and 1 + 1,277 records of 510 bytes comes to 3,277
  // * 510 = 1,671,270 bytes, the size of the undivided file.
  std::int64_t bytes = 0;
  // Diskettes are numbered from 1, so the loop runs up to and including the count.
  for (int d = 1, n = Shelf::Count(shelf); d <= n; ++d) {
    const std::int64_t size = FileSize(Shelf::Slot(shelf, d) / file.onDiskette);
    // The header comes off inside the test: a diskette with no size to give for this file must not
    // take a header off the sum either.
    if (size >= 0) bytes += size - file.recordLength;
  }
  return bytes;
}

// Like the other Expect functions this returns "" when all is well and otherwise a sentence for
// the failure message, so a job's check can hand the result straight back.
std::string ExpectSize(const fs::path& path, std::int64_t size) {
  const std::int64_t actual = FileSize(path);
  if (actual == size) return "";
  return path.filename().string() + " holds " + Num(actual) + " bytes, not " + Num(size);
}

// The message gives the expected file with its whole path, because both files often have the same
// name in different folders.
std::string ExpectSame(const fs::path& actual, const fs::path& expected) {
  if (SameBytes(actual, expected)) return "";
  return actual.filename().string() + " is not " + expected.string();
}

// The arguments are all worked out before the call, so later checks run even when an earlier one
// found something; the order decides just which fault is reported.
std::string FirstFault(std::initializer_list<std::string> faults) {
  for (const std::string& f : faults) {
    if (!f.empty()) return f;
  }
  return "";
}

void RemoveIfThere(const fs::path& path) {
  std::error_code ec;
  // The form with an error code does not throw, and a file that is not there is no error, which is
  // the usual case before the first run.
  fs::remove(path, ec);
}

// The printed pages: every page of a report ends with the form-feed line.
std::string ExpectPages(const fs::path& printout, std::int64_t pages) {
  const std::int64_t found = CountByte(printout, '\f');
  if (found == pages) return "";
  return "the printout has " + Num(found) + " pages, not " + Num(pages) + " (" +
         Num(FileSize(printout)) + " bytes)";
}

// The line "NNNN - TOTAL" that ends the ID list (a count wider than its
// four places is printed behind a "%", as print masks do).
std::string ExpectListTotal(const fs::path& printout, std::int64_t total) {
  const std::string bytes = ReadBytes(printout);
  // Searching from the end finds the last total line, even if the same words stand earlier in the
  // printout.
  const auto at = bytes.rfind("- TOTAL");
  if (at == std::string::npos) return "the ID list has no total line";
  // No line feed before the total means it stands on the first line, and the text is then taken
  // from position 0.
  const auto lineStart = bytes.rfind('\n', at);
  const std::string line = bytes.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                        at - (lineStart == std::string::npos ? 0 : lineStart + 1));
  // Skipping blanks and "%" lets both widths through: "3277 - TOTAL" reads as 3277, and "%32767 -
  // TOTAL" as 32767.
  const auto digits = line.find_first_not_of(" %");
  // No total can be -1, so a line without digits fails the comparison below instead of passing by
  // chance.
  std::int64_t value = -1;
  if (digits != std::string::npos) {
    // The conversion stops at the first character that is no digit, so the blank before the dash
    // does no harm, and it leaves value alone when it finds no number.
    std::from_chars(line.data() + digits, line.data() + line.size(), value);
  }
  if (value == total) return "";
  return "the ID list's total is \"" + line + "- TOTAL\", not " + Num(total);
}

// The keys of a report's own screens that print it for every fire fighter:
// the month in the monthly reports, "Y" to listing all personnel in the
// reports by individual, "N" to printing another, then F1 on the screen the
// report comes back to. F1 in the list-all answer only asks again: the
// annual reports by individual leave from the ID field, after "N" to
// listing all. The annual reports by category come back to no screen.
std::string SelectionKeys(const ReportDefinition& report) {
  const std::string month = report.monthly ? ReportMonth : "";
  if (report.byIndividual) return month + (report.monthly ? "YN{F1}" : "YNN{F1}");
  return month + (report.monthly ? "N{F1}" : "N");
}

Job Report(const Place& place, const ReportDefinition& report) {
  const bool individual = report.byIndividual;
  const std::string menu(ReportMenuProgram);
  const std::string number = Num(report.number);
  Job job;
  job.id = "report" + number;
  job.title = "report " + number + (individual ? ", all personnel" : "");
  job.program = menu;
  job.keys = number + ReportDate + "Y" + SelectionKeys(report);
  job.chain = {menu, std::string(report.program), menu};
  job.finalScreen = "KWS30009";
  job.data = place.work / "read";
  const fs::path data = job.data;
  const std::int64_t fighters = place.size.fighters - place.size.deleted;
  job.prepare = [data] { RemoveIfThere(data / Printout); };
  job.check = [data, individual, fighters] {
    if (fs::exists(data / "HDRREC.DAT")) return std::string("the report date was not taken");
    if (individual) return ExpectPages(data / Printout, fighters);
    const std::string printed = ReadBytes(data / Printout);
    if (printed.find("TOTALS - LEVEL I") == std::string::npos) {
      return std::string("the printout holds no totals");
    }
    return ExpectPages(data / Printout, 1);
  };
  job.baseline.readFrom = data;
  job.baseline.read = ReportReads(report.withRates);
  job.onDense = true;
  return job;
}

Job IdList(const Place& place) {
  Job job;
  job.id = "idlist";
  job.title = "ID list (IDFIND 2)";
  job.program = "IDFIND";
  job.keys = std::string("2") + ReportDate + "Y";
  job.chain = {"IDFIND", "RECSORT", "IDFIND"};
  job.finalScreen = "KWS30003";
  job.data = place.work / "read";
  const fs::path data = job.data;
  // Deleted fire fighters count here, unlike in the reports: the list runs over the master
  // records, so the total for the small department is 3,277 and not 3,247.
  const std::int64_t masters = place.size.fighters;
  job.prepare = [data] { RemoveIfThere(data / Printout); };
  job.check = [data, masters] {
    // The chain goes out to the sort and comes back, and these files pass between its steps; one
    // still there means that a step did not finish its tidying.
    for (const char* work : {"WORKDETL.DAT", "RPTDAT.DAT", "KWSORTK.DAT"}) {
      if (fs::exists(data / work)) return std::string(work) + " was left behind";
    }
    return ExpectListTotal(data / Printout, masters);
  };
  job.baseline.readFrom = data;
  job.baseline.read = {"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX",
                       "KWR28005.DAT", "EOD28.DAT",    "ALF28001.DAT"};
  return job;
}

Job Purge(const Place& place) {
  Job job;
  job.id = "purge";
  job.title = "purge, all \"Y\"";
  job.program = "PURGEDEL";
  // The count is exact: "Y" has to be asked for once per deleted fire fighter, 30 or 300 times, so
  // a purge that skips or repeats one does not pass.
  job.answers = {{"DELETE (Y/N)", "Y", false, place.size.deleted}};
  job.chain = {"PURGEDEL", "RECSORT", "PURGEDEL", "RECSORT", "SORTNEXT", "UTILMENU"};
  job.finalScreen = "KWS30000";
  job.data = place.work / "purge";
  const fs::path data = job.data;
  const fs::path pristine = place.pristine;
  // The purge shrinks the set it works on, so a fresh copy goes in before every run; a second run
  // on the same folder would find nobody left to delete.
  job.prepare = [data, pristine] {
    EmptyFolder(data);
    CopyFiles(pristine, data, CurrentSetFiles());
  };
  const std::int64_t kept = place.size.fighters - place.size.deleted;
  job.check = [data, kept] {
    for (const char* work : {"KWR28001.TMP", "KWR28002.TMP", "KWR28003.TMP", "KWR28005.TMP",
                             "TMP28001.IDX", "TMP28001.ADX", "KWSORTK.DAT"}) {
      if (fs::exists(data / work)) return std::string(work) + " was left behind";
    }
    // Sizes follow from the number kept, with twelve detail records per fire fighter. For 3,247
    // kept, the master file must hold 3,247 * 510 = 1,655,970 bytes and the detail 3,247 * 12 *
    // 515 = 20,066,460.
    return FirstFault({ExpectSize(data / "KWR28001.DAT", kept * 510),
                       ExpectSize(data / "KWR28002.DAT", kept * 12 * 515),
                       ExpectSize(data / "KWR28003.DAT", kept * 220),
                       ExpectSize(data / "KWR28005.DAT", kept * 200),
                       ExpectSize(data / "KWR28001.IDX", kept * 13),
                       ExpectSize(data / "KWR28001.ADX", kept * 33)});
  };
  // The purge writes its new copies of the set beside the old and syncs them.
  job.baseline.copies = {{data,
                          {"KWR28001.DAT", "KWR28002.DAT", "KWR28003.DAT", "KWR28005.DAT",
                           "KWR28001.IDX", "KWR28001.ADX", "EOD28.DAT", "ALF28001.DAT"},
                          "purge"}};
  // The copies come from the job's own folder, and a baseline run follows a run of the job, so cp
  // moves the files at their size after the purge.
  job.baseline.sync = true;
  return job;
}

// "DISKETTE FULL." has no count because the number of diskettes depends on the department, but it
// must come at least once; the closing message must come exactly once.
std::vector<Answer> BackUpAnswers() {
  return {{"DISKETTE FULL.", "{ENTER}", true, std::nullopt},
          {"BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}", false, std::nullopt},
          {"ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}", false, 1}};
}

// The question about the right diskette is asked for the first one alone; later ones are put in at
// "END OF DISKETTE.", the one answer here that changes the diskette.
std::vector<Answer> RestoreAnswers() {
  return {{"IS THIS THE CORRECT DISKETTE? (Y/N)", "Y", false, 1},
          {"END OF DISKETTE.", "{ENTER}", true, std::nullopt},
          {"RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}", false, std::nullopt},
          {"ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}", false, 1}};
}

Job BackUp(const Place& place) {
  Job job;
  job.id = "backup";
  job.title = "back-up, capacity 1200";
  job.program = "BACKREST";
  job.keys = std::string("1A") + Capacity + "{ENTER}{ENTER}120586Y{ENTER}";
  job.answers = BackUpAnswers();
  job.chain = {"BACKREST", "UTILMENU"};
  job.finalScreen = "KWS30000";
  // The back-up can share the folder of the reports because it reads the set there and writes to
  // the drive; its preparation does not touch the folder.
  job.data = place.work / "read";
  job.drive = place.work / "backup-diskettes" / "drive";
  job.shelf = place.work / "backup-diskettes" / "shelf";
  const fs::path data = job.data;
  const fs::path drive = job.drive;
  const fs::path shelf = job.shelf;
  // Diskettes left on the shelf by an earlier run would be added to the sum in the check, so both
  // folders start empty.
  job.prepare = [drive, shelf] {
    EmptyFolder(drive);
    EmptyFolder(shelf);
  };
  job.check = [data, shelf] {
    // A set that fits on one diskette would never exercise the change of diskettes, nor leave the
    // restore one to ask for.
    if (Shelf::Count(shelf) < 2) return std::string("the set took fewer than two diskettes");
    for (const SetFile& file : BackedUp) {
      const std::int64_t carried = RecordBytesOnShelf(shelf, file);
      if (carried != FileSize(data / file.name)) {
        return std::string(file.name) + ": " + Num(carried) + " bytes on the diskettes, not " +
               Num(FileSize(data / file.name));
      }
    }
    return std::string();
  };
  job.baseline.copies = {
      {data,
       {"KWR28001.DAT", "KWR28002.DAT", "KWR28003.DAT", "KWR28004.DAT", "KWR28005.DAT"},
       "diskette"}};
  job.baseline.sync = true;
  return job;
}

Job Restore(const Place& place) {
  Job job;
  job.id = "restore";
  job.title = "restore of that back-up";
  job.program = "BACKREST";
  job.keys = "2A{ENTER}{ENTER}";
  job.answers = RestoreAnswers();
  job.chain = {"BACKREST", "RECSORT", "BACKREST", "RECSORT", "BACKREST", "UTILMENU"};
  job.finalScreen = "KWS30000";
  job.data = place.work / "restore";
  job.drive = place.work / "backup-diskettes" / "drive";
  job.shelf = place.work / "backup-diskettes" / "shelf";
  // The shelf is not emptied in this job's preparation, as it is the input; the same diskettes
  // serve the warm-up and all timed runs.
  job.readsDiskettes = true;
  job.needs = "backup";
  const fs::path data = job.data;
  const fs::path pristine = place.pristine;
  // Once is enough: the control record and the directory are not among the files spoiled before a
  // run, and the others are replaced in each run.
  job.setUp = [data, pristine] {
    EmptyFolder(data);
    CopyFiles(pristine, data, CurrentSetFiles());
  };
  // The disk lost its files: the restore has to bring every one back.
  job.prepare = [data] {
    // Three bytes of "old" stand in for the lost contents, so a file that the restore fails to
    // write cannot pass as correct because an earlier run left it right.
    for (const std::string& name : Restored) WriteBytes(data / name, "old");
  };
  job.check = [data, pristine] {
    // The comparison is with the department the back-up's data was copied from, byte for byte, and
    // takes in both indexes, so the sorts in the chain are checked as well.
    for (const std::string& name : Restored) {
      const std::string fault = ExpectSame(data / name, pristine / name);
      if (!fault.empty()) return fault;
    }
    return std::string();
  };
  // The source is the untouched department: its files are the same bytes the restore has just been
  // checked against.
  job.baseline.copies = {{pristine, Restored, "restored"}};
  job.baseline.sync = true;
  return job;
}

Job YearEnd(const Place& place) {
  Job job;
  job.id = "yearend";
  job.title = "year-end with roll-over";
  job.program = "YEAREND";
  job.keys = std::string("{ENTER}A") + Capacity + "{ENTER}{ENTER}063089Y{ENTER}";
  job.answers = {{"DISKETTE FULL.", "{ENTER}", true, std::nullopt},
                 {"TRANSFER FILES? (Y/N)", "Y", false, 1},
                 {"ALL FILES SUCCESSFULLY COPIED.", "{ENTER}", false, 1}};
  job.chain = {"YEAREND", "UTILMENU"};
  job.finalScreen = "KWS30000";
  job.data = place.work / "yearend";
  job.drive = place.work / "history-diskettes" / "drive";
  job.shelf = place.work / "history-diskettes" / "shelf";
  const fs::path data = job.data;
  const fs::path drive = job.drive;
  const fs::path shelf = job.shelf;
  const fs::path pristine = place.pristine;
  job.prepare = [data, drive, shelf, pristine] {
    EmptyFolder(data);
    CopyFiles(pristine, data, CurrentSetFiles());
    EmptyFolder(drive);
    EmptyFolder(shelf);
  };
  job.check = [data, shelf, pristine] {
    for (const SetFile& file : HistoryOnDiskettes) {
      const std::int64_t carried = RecordBytesOnShelf(shelf, file);
      // The sizes are measured against the untouched department, because the set in the job's
      // folder has been rolled over by the time the check runs.
      if (carried != FileSize(pristine / file.name)) {
        return std::string(file.onDiskette) + ": " + Num(carried) +
               " bytes on the diskettes, not " + Num(FileSize(pristine / file.name));
      }
    }
    // The current year moved to the prior year's records and was cleared.
    const std::string before = ReadHead(pristine / "KWR28002.DAT", 4 * 515);
    // Four records of 515 bytes, 2,060 in all, are enough for the comparison and spare reading the
    // whole detail file.
    const std::string after = ReadHead(data / "KWR28002.DAT", 4 * 515);
    // In a record the 504 bytes from position 7 are compared. The first record must now be all "0"
    // characters, and the third, whose part starts at 2 * 515 + 7 = 1,037, must hold what the
    // first held before. The sizes are compared first, since the rest assumes equal heads.
    if (after.size() != before.size() || after.substr(7, 504) != std::string(504, '0') ||
        after.substr(2 * 515 + 7, 504) != before.substr(7, 504)) {
      return std::string("the detail file was not rolled over");
    }
    return ExpectSize(data / "KWR28002.DAT", FileSize(pristine / "KWR28002.DAT"));
  };
  // The set copied to the diskettes, then the detail and the pay rates
  // written anew beside their old files; every copy synced.
  std::vector<std::string> toDiskettes;
  for (const SetFile& file : HistoryOnDiskettes) toDiskettes.push_back(file.name);
  // The counters are added by hand because the table lists the files that have a header on the
  // diskettes, and they have none.
  toDiskettes.push_back("EOD28.DAT");
  job.baseline.copies = {{data, toDiskettes, "diskette"},
                         {data, {"KWR28002.DAT", "KWR28005.DAT"}, "beside"}};
  job.baseline.sync = true;
  return job;
}

Job HistoryRestore(const Place& place) {
  Job job;
  job.id = "histrest";
  job.title = "history restore";
  job.program = "HISTREST";
  job.keys = "A{ENTER}{ENTER}";
  job.answers = {{"IS THIS THE CORRECT DISKETTE? (Y/N)", "Y", false, 1},
                 {"END OF DISKETTE.", "{ENTER}", true, std::nullopt},
                 {"ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}", false, 1}};
  job.chain = {"HISTREST", "UTILMENU"};
  job.finalScreen = "KWS30000";
  job.data = place.work / "histrest";
  job.drive = place.work / "history-diskettes" / "drive";
  job.shelf = place.work / "history-diskettes" / "shelf";
  job.readsDiskettes = true;
  job.needs = "yearend";
  const fs::path data = job.data;
  const fs::path pristine = place.pristine;
  job.setUp = [data, pristine] {
    EmptyFolder(data);
    // Just these two files of the current set are laid out; the history files are put in before
    // every run with contents that cannot pass the check.
    CopyFiles(pristine, data, {"KWR28000.DAT", "EOD28.DAT"});
  };
  job.prepare = [data] {
    for (const std::string& name : HistorySetFiles()) WriteBytes(data / name, "old");
  };
  // The history set is the current set the year-end copied.
  job.check = [data, pristine] {
    for (const SetFile& file : HistoryOnDiskettes) {
      // The name changes on the way: HST28001.DAT here must equal KWR28001.DAT of the untouched
      // department.
      const std::string fault = ExpectSame(data / file.onDiskette, pristine / file.name);
      if (!fault.empty()) return fault;
    }
    // The counters come back shorter than the file they were taken from: the first 75 bytes are
    // compared, and the restored file must hold nothing beyond them.
    if (ReadBytes(data / "EODH28.DAT") != ReadBytes(pristine / "EOD28.DAT").substr(0, 75)) {
      return std::string("EODH28.DAT is not the counters of the set");
    }
    return std::string();
  };
  std::vector<std::string> restored;
  // The current names are used, as the untouched department's current files hold the bytes that
  // came back under the history names.
  for (const SetFile& file : HistoryOnDiskettes) restored.push_back(file.name);
  restored.push_back("EOD28.DAT");
  job.baseline.copies = {{pristine, restored, "restored"}};
  job.baseline.sync = true;
  return job;
}

// The name index in master order, as a purge or a restore leaves it for the
// sort: the department's sorted index rearranged by record number.
void WriteNameIndexInMasterOrder(const fs::path& sorted, const fs::path& out) {
  const std::string bytes = ReadBytes(sorted);
  std::vector<std::pair<int, std::string>> entries;
  // A last piece shorter than 33 bytes is left out, so what is written is whole entries.
  for (std::size_t at = 0; at + 33 <= bytes.size(); at += 33) {
    const std::string record = bytes.substr(at, 33);
    // The record number comes from the first 31 bytes, but all 33 are kept, because the check
    // wants the sorted file back byte for byte.
    entries.emplace_back(UnpackNameIndexEntry(record.substr(0, 31)).recordNumber, record);
  }
  // Entries with the same record number keep their order, so the input for the sort is the same in
  // every bench run.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string unsorted;
  for (const auto& entry : entries) unsorted += entry.second;
  WriteBytes(out, unsorted);
}

// The sort request of the name index, as the purge writes it, but with the
// utilities menu to start next, so that only the sort is timed.
void WriteNameSortRequest(const fs::path& dir) {
  RequestSort(dir, {"UTILMENU", 'X', "KWR28001.ADX", 33});
}

Job NameSort(const Place& place) {
  Job job;
  job.id = "sort";
  job.title = "sort of the name index";
  job.program = "RECSORT";
  job.chain = {"RECSORT", "UTILMENU"};
  job.finalScreen = "KWS30000";
  job.data = place.work / "sort";
  const fs::path data = job.data;
  const fs::path input = place.work / "sort-input";
  const fs::path pristine = place.pristine;
  // The unsorted index and the request are made once in a folder of their own, since making them
  // means reading and rearranging the whole index.
  job.setUp = [data, input, pristine] {
    EmptyFolder(data);
    CopyFiles(pristine, data, {"KWR28000.DAT", "EOD28.DAT"});
    EmptyFolder(input);
    WriteNameIndexInMasterOrder(pristine / "KWR28001.ADX", input / "KWR28001.ADX");
    WriteNameSortRequest(input);
  };
  // Both files go in again before every run: the sort leaves a sorted index behind, and timing it
  // on sorted input would measure something else.
  job.prepare = [data, input] { CopyFiles(input, data, {"KWR28001.ADX", "KWSORTK.DAT"}); };
  job.check = [data, pristine] {
    return ExpectSame(data / "KWR28001.ADX", pristine / "KWR28001.ADX");
  };
  job.baseline.copies = {{data, {"KWR28001.ADX"}, "sorted"}};
  job.baseline.sync = true;
  return job;
}

}  // namespace

std::string Baseline::Kind() const {
  std::string kind;
  if (!read.empty()) kind = "cat";
  if (!parse.empty()) kind += kind.empty() ? "C parse" : " + C parse";
  if (!copies.empty()) kind += kind.empty() ? "cp" : " + cp";
  if (sync) kind += " + sync";
  return kind;
}

std::vector<Job> Jobs(const Place& place) {
  std::vector<Job> jobs;
  for (int n = 1; n <= ReportCount; ++n) jobs.push_back(Report(place, ReportByNumber(n)));
  for (auto* job : {IdList, Purge, BackUp, Restore, YearEnd, HistoryRestore, NameSort}) {
    jobs.push_back(job(place));
  }
  for (Job& job : ToolJobs(place)) jobs.push_back(std::move(job));
  jobs.push_back(AsPdf(Report(place, ReportByNumber(1)), place));
  return jobs;
}

}  // namespace ft::bench
