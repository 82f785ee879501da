/*
 * Builds the bench's jobs for the command-line tools: two exports, two imports and a check, and
 * turns a report job into one that prints a PDF. The builders only describe the work; files are
 * touched when the functions stored in the Job are called. The bench calls setUp, prepare and
 * check in its own process, while the job itself runs in a child that builds the list afresh. A
 * tool therefore depends on captured paths and on files, and a count that setUp learns reaches
 * check through a shared pointer.
 */
#include "bench/tool_jobs.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "records/detail.h"
#include "records/files.h"
#include "records/master.h"
#include "tools/check/check.h"
#include "tools/export/export.h"
#include "tools/import/import.h"

namespace ft::bench {

namespace fs = std::filesystem;

namespace {

std::string Num(std::int64_t n) { return std::to_string(n); }

// A tool's command line run in this process: its exit status; what it
// writes to standard output goes to out.
template <typename Run>
int RunTool(Run run, const std::vector<std::string>& args, std::ostream& out) {
  // Holds pointers into the strings of args, which outlives the call. No null pointer follows the
  // last one, so run has to go by the count.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return run(static_cast<int>(argv.size()), argv.data(), out, std::cerr);
}

int Export(const std::vector<std::string>& args, const fs::path& out) {
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  const int status = RunTool(exporter::RunExport, args, file);
  // Closing writes out what is still buffered, so a full disk shows in the stream's state here. A
  // failed open or write then gives 1, even when the tool itself returned 0.
  file.close();
  return file ? status : 1;
}

int Import(const std::vector<std::string>& args) {
  // Keeps the tool's messages out of the bench's output; they are dropped, while its errors still
  // reach standard error.
  std::ostringstream said;
  return RunTool([](int argc, const char* const* argv, std::ostream& out,
                    std::ostream& err) { return importer::RunImport(argc, argv, out, err); },
                 args, said);
}

// Counts line ends, so the header is one of the rows and a last line without its line end is not.
std::string ExpectRows(const fs::path& csv, std::int64_t rows) {
  const std::int64_t found = CountByte(csv, '\n');
  if (found == rows) return "";
  return csv.filename().string() + " holds " + Num(found) + " rows, not " + Num(rows);
}

// Like ExpectRows, returns "" when all is well and otherwise the text that a job's check passes
// on.
std::string ExpectSize(const fs::path& path, std::int64_t size) {
  const std::int64_t actual = FileSize(path);
  if (actual == size) return "";
  return path.filename().string() + " holds " + Num(actual) + " bytes, not " + Num(size);
}

// The current-year hours cells other than 0 of the masters not marked
// deleted: the rows of the long export.
std::int64_t CellsWithHours(const fs::path& dir) {
  // The masters are read whole, the much larger detail one group at a time. Group n belongs to
  // master n, so the two files have to advance together.
  const std::string masters = ReadBytes(dir / "KWR28001.DAT");
  std::ifstream detail(dir / "KWR28002.DAT", std::ios::binary);
  std::string group(DetailGroupSize * DetailLength, ' ');
  std::int64_t cells = 0;
  for (std::size_t at = 0; at + MasterKind.length <= masters.size(); at += MasterKind.length) {
    // Read before the test for a deleted master, so that its group is passed over too; otherwise
    // every later master would be paired with the wrong group.
    detail.read(group.data(), static_cast<std::streamsize>(group.size()));
    const std::string_view master = std::string_view(masters).substr(at, MasterKind.length);
    if (MasterFieldBytes(master, MasterDeletedField) == "D") continue;
    // Positions within the group, counted from 0; the records between them do not count towards
    // the export's rows.
    for (const int r : {0, 1, 4, 5, 8, 9}) {
      const std::string_view record =
          std::string_view(group).substr(static_cast<std::size_t>(r) * DetailLength, DetailLength);
      ForEachCellWithHours(record, 1, DetailCells, [&](int, int) { ++cells; });
    }
  }
  return cells;
}

// The fire fighters a long export names: the changes of its first field.
std::int64_t FightersIn(const fs::path& csv) {
  std::ifstream in(csv, std::ios::binary);
  std::string line;
  std::string last;
  std::int64_t fighters = 0;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const std::string id = line.substr(0, line.find(','));
    if (id != last) ++fighters;
    last = id;
  }
  return fighters;
}

Job ExportJob(const Place& place, bool wide) {
  Job job;
  job.id = wide ? "exportwide" : "export";
  job.title = wide ? "export, wide" : "export, long";
  job.data = place.work / "read";
  const fs::path data = job.data;
  const fs::path out = place.work / "export" / (wide ? "WIDE.CSV" : "LONG.CSV");
  // Shared, because setUp and check each hold their own copy of what they capture; a plain number
  // set by one would not be seen by the other.
  const auto rows = std::make_shared<std::int64_t>(0);
  // The wide export has one row for each of these. For 32,767 fire fighters with 300 deleted that
  // is 32,467, and 32,468 lines with the header.
  const std::int64_t live = place.size.fighters - place.size.deleted;
  job.setUp = [out, rows, data, wide, live] {
    fs::create_directories(out.parent_path());
    *rows = 1 + (wide ? live : CellsWithHours(data));
  };
  // Makes sure that the check counts the rows of this run and not those of an earlier file.
  job.prepare = [out] { fs::remove(out); };
  std::vector<std::string> args{"firetrain-export"};
  if (wide) args.push_back("--wide");
  args.push_back(data.string());
  job.tool = [args, out] { return Export(args, out); };
  job.check = [out, rows] { return ExpectRows(out, *rows); };
  job.baseline.readFrom = data;
  job.baseline.read = {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                       "KWR28002.DAT", "KWR28005.DAT", "EOD28.DAT"};
  // Copies the export's own output, so the baseline can run only after the job has.
  job.baseline.copies = {{out.parent_path(), {out.filename().string()}, "written"}};
  return job;
}

// The files an import writes anew: the current set.
const std::vector<std::string> Imported{"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX",
                                        "KWR28002.DAT", "KWR28003.DAT", "KWR28005.DAT",
                                        "EOD28.DAT",    "ALF28001.DAT"};

// The CSV files the imports read: the long export of the department's
// current year, and of its prior year (other hours for the same fire
// fighters), made once.
fs::path ImportInput(const Place& place, const char* year) {
  const fs::path csv = place.work / "import-input" / (std::string(year) + ".CSV");
  // Made once per work folder and then reused by later calls.
  if (fs::exists(csv)) return csv;
  fs::create_directories(csv.parent_path());
  if (Export({"firetrain-export", "--year", year, (place.work / "read").string()}, csv) != 0) {
    throw std::runtime_error("the export for the import failed: " + csv.string());
  }
  return csv;
}

Job ImportIntoEmpty(const Place& place) {
  Job job;
  job.id = "import";
  job.title = "import into an empty folder";
  job.data = place.work / "import" / "department";
  const fs::path data = job.data;
  const fs::path csv = place.work / "import-input" / "current.CSV";
  const auto fighters = std::make_shared<std::int64_t>(0);
  job.setUp = [place, fighters, data] {
    *fighters = FightersIn(ImportInput(place, "current"));
    fs::create_directories(data.parent_path());
  };
  // Removes the department folder itself, not just its files; setUp makes only its parent, and the
  // import starts without the folder.
  job.prepare = [data] { fs::remove_all(data); };
  job.tool = [data, csv] { return Import({"firetrain-import", data.string(), csv.string()}); };
  job.check = [data, fighters] {
    // One master record per fire fighter and, below, one whole group of detail records, so both
    // sizes follow from the count alone.
    const std::string master = ExpectSize(data / "KWR28001.DAT", *fighters * MasterKind.length);
    if (!master.empty()) return master;
    return ExpectSize(data / "KWR28002.DAT", *fighters * DetailGroupSize * DetailLength);
  };
  job.baseline.parse = {csv};
  std::vector<std::string> written = Imported;
  // An import into an empty folder is charged with two files more than a merge, which uses the
  // shared list as it is.
  written.insert(written.end(), {"KWR28000.DAT", "KWR28004.DAT"});
  job.baseline.copies = {{data, written, "imported"}};
  job.baseline.sync = true;
  return job;
}

Job ImportMerge(const Place& place) {
  Job job;
  job.id = "merge";
  job.title = "import merge of the prior year's hours";
  job.data = place.work / "merge";
  const fs::path data = job.data;
  const fs::path pristine = place.pristine;
  const fs::path csv = place.work / "import-input" / "prior.CSV";
  job.setUp = [place] { ImportInput(place, "prior"); };
  // Each run starts from the unmerged department; on the result of the last run, the merge would
  // find the prior year's hours already in place.
  job.prepare = [data, pristine] {
    EmptyFolder(data);
    CopyFiles(pristine, data, CurrentSetFiles());
  };
  job.tool = [data, csv] {
    return Import({"firetrain-import", "--merge", data.string(), csv.string()});
  };
  job.check = [data, pristine] {
    for (const char* file : {"KWR28001.DAT", "KWR28002.DAT", "KWR28005.DAT"}) {
      // The merge may change records but neither add nor drop any, so the sizes must equal those
      // of the pristine files.
      const std::string fault = ExpectSize(data / file, FileSize(pristine / file));
      if (!fault.empty()) return fault;
    }
    // Equal sizes would also fit a merge that did nothing, so the hours must differ from the
    // pristine ones.
    if (SameBytes(data / "KWR28002.DAT", pristine / "KWR28002.DAT")) {
      return std::string("the merge left the hours as they were");
    }
    return std::string();
  };
  job.baseline.parse = {csv};
  job.baseline.copies = {{data, Imported, "merged"}};
  job.baseline.sync = true;
  return job;
}

Job Check(const Place& place) {
  Job job;
  job.id = "check";
  job.title = "check of both sets";
  job.data = place.work / "read";
  const fs::path data = job.data;
  // No check is set: the exit status alone decides, and the lines the tool writes are dropped.
  job.tool = [data] {
    std::ostringstream lines;
    return RunTool(checker::RunCheck, {"firetrain-check", data.string()}, lines);
  };
  job.baseline.readFrom = data;
  job.baseline.read = CurrentSetFiles();
  for (const std::string& file : HistorySetFiles()) job.baseline.read.push_back(file);
  return job;
}

}  // namespace

// Works on its own copy of the report, so the caller's job stays as it was; keys, answers and
// whatever else is not set here carry over.
Job AsPdf(Job report, const Place& place) {
  const fs::path folder = place.work / "pdf";
  const fs::path printed = folder / "printed";
  // Takes over the last character alone, so "report1" becomes "pdf1"; ids ending in two digits
  // would lose the first.
  report.id = "pdf" + report.id.substr(report.id.size() - 1);
  report.title += ", PDF";
  report.printer = "pdf:" + printed.string();
  report.onDense = false;
  const fs::path data = report.data;
  // Takes the place of the report's own prepare and does not add to it. The folder has to be empty
  // for the check to find exactly one file.
  report.prepare = [printed, data] {
    EmptyFolder(printed);
    fs::remove(data / "HDRREC.DAT");
  };
  // The PDF, once found whole, is kept under one name for the baseline's copy.
  report.check = [printed, folder] {
    std::vector<fs::path> pdfs;
    for (const auto& entry : fs::directory_iterator(printed)) pdfs.push_back(entry.path());
    if (pdfs.size() != 1 || pdfs[0].extension() != ".pdf") {
      return "the printout folder holds " + Num(static_cast<std::int64_t>(pdfs.size())) +
             " files, not one PDF";
    }
    const std::string bytes = ReadBytes(pdfs[0]);
    // The end mark must lie within the last 8 bytes, which leaves room for line ends after it. For
    // a shorter file the start position wraps round to a huge number, nothing is found, and the
    // file is refused.
    if (bytes.rfind("%PDF", 0) != 0 || bytes.find("%%EOF", bytes.size() - 8) == std::string::npos) {
      return pdfs[0].filename().string() + " is not a whole PDF";
    }
    // Moved out of the folder that prepare empties, replacing the PDF of the run before.
    fs::rename(pdfs[0], folder / "REPORT.PDF");
    return std::string();
  };
  report.baseline.copies = {{folder, {"REPORT.PDF"}, "printed"}};
  report.baseline.sync = true;
  return report;
}

// None of these names a job it needs: the imports make their own CSV files, so each can be run
// alone with --only.
std::vector<Job> ToolJobs(const Place& place) {
  return {ExportJob(place, false), ExportJob(place, true), ImportIntoEmpty(place),
          ImportMerge(place), Check(place)};
}

}  // namespace ft::bench
