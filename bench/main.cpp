// firetrain_bench: times every bulk job of the system as the programs
// themselves do it, on departments of 3,277 and 32,767 fire fighters, each
// beside the cost of moving its bytes (cat, cp, sync), alternated, and
// prints one table. `make bench` runs it; `--help` says how.
//
// Each run of a job is a process of its own (this program started again
// with --child), so that its peak memory is its own and a fault cannot
// spoil the next run; the department it runs on is put in place before the
// clock starts.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/csv_floor.h"
#include "bench/department.h"
#include "bench/job_child.h"
#include "bench/jobs.h"
#include "bench/spawn.h"
#include "bench/table.h"

namespace ft::bench {
namespace {

namespace fs = std::filesystem;

// Printed to standard error by Parse, after --help as well as after a wrong argument. The job
// names in it are plain text that nothing compares with Jobs; Parse accepts whatever ids Jobs
// returns, so a new job has to be added here by hand.
constexpr const char* Usage =
    "usage: firetrain_bench [--pairs N] [--only JOB,...] [--seed S] [--data DIR] [--keep]\n"
    "                       [--readme FILE] [--commit TEXT]\n"
    "  --pairs N      timed pairs of job and baseline per job and size (default 9)\n"
    "  --only JOB,... run only these jobs: report1..report8, idlist, purge, backup,\n"
    "                 restore, yearend, histrest, sort, export, exportwide, import,\n"
    "                 merge, check, pdf1 (the reports also on the dense department)\n"
    "  --seed S       seed of the sample departments (default 7)\n"
    "  --data DIR     where the departments are kept and the jobs run\n"
    "                 (default bench-data beside this program)\n"
    "  --keep         keep the work folders of this run\n"
    "  --readme FILE  also put the table into FILE between its bench-table markers\n"
    "                 (only when every job ran)\n"
    "  --commit TEXT  the commit measured, for the heading\n";

// Both markers stay in the file when the table between them is replaced, so the next run finds its
// place again.
constexpr const char* ReadmeBegin = "<!-- bench table begin -->";
constexpr const char* ReadmeEnd = "<!-- bench table end -->";

// What the command line asked for, filled in by Parse. An empty only means every job, and an empty
// readme means that no file besides last-table.md gets the table.
struct Options {
  int pairs = 9;
  std::set<std::string> only;
  std::uint32_t seed = 7;
  fs::path data;
  bool keep = false;
  fs::path readme;
  std::string commit;
};

// The departments: 32,767 fire fighters (the most the files hold) with 300
// deleted, and a tenth of that.
DepartmentSize Small(std::uint32_t seed) { return {3277, 30, seed}; }
DepartmentSize Large(std::uint32_t seed) { return {32767, 300, seed}; }

// Accepts a text only when the number uses up all of it: "12" gives 12, while "12x", "" and a
// value too large for long long give nothing. A minus sign is read, so callers check the range
// themselves.
std::optional<long long> Whole(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Taken from the running process and not from argv[0], so it holds whatever the current folder or
// PATH is. The children and the CSV baseline are started through it.
fs::path Self() { return fs::read_symlink("/proc/self/exe"); }

// Where a job's process leaves its peak resident size.
fs::path PeakFile(const Place& place) { return place.work / "peak-kib"; }

// The command line that Child reads back. --child has to stand first, because Main looks for it in
// argv[1] only, and each key needs exactly one value after it, because Child steps through the
// arguments two at a time.
std::vector<std::string> ChildArguments(const Job& job, const Place& place) {
  return {Self().string(),
          "--child",
          job.id,
          "--fighters",
          std::to_string(place.size.fighters),
          "--deleted",
          std::to_string(place.size.deleted),
          "--seed",
          std::to_string(place.size.seed),
          "--pristine",
          place.pristine.string(),
          "--work",
          place.work.string(),
          "--peak",
          PeakFile(place).string()};
}

// A run that has not ended after this long hangs: the alarm ends it.
constexpr unsigned JobTimeLimitSeconds = 600;

// The child: finds its job by id and runs it here.
int Child(int argc, char** argv) {
  ::alarm(JobTimeLimitSeconds);
  Place place;
  std::string id;
  fs::path peak;
  // Starts at --child itself, whose value is the job's id. A last key without a value is left
  // unread.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--child") id = value;
    if (key == "--fighters") place.size.fighters = static_cast<int>(Whole(value).value_or(0));
    if (key == "--deleted") place.size.deleted = static_cast<int>(Whole(value).value_or(0));
    if (key == "--seed") place.size.seed = static_cast<std::uint32_t>(Whole(value).value_or(0));
    if (key == "--pristine") place.pristine = value;
    if (key == "--work") place.work = value;
    if (key == "--peak") peak = value;
  }
  // The functions of a Job cannot be handed to another process, so the child builds the same list
  // again from the same place and picks its job by id. The result becomes the exit status, and the
  // parent takes anything but 0 as a failed run.
  for (const Job& job : Jobs(place)) {
    if (job.id == id) return RunJobHere(job, peak);
  }
  std::cerr << "firetrain_bench: no job " << id << "\n";
  return 2;
}

// Thrown when a job, its check or its baseline fails, or when the README lacks its markers.
// Nothing catches it before Main, so one failure ends the whole bench with status 1.
class BenchFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The seconds cover the whole life of the child process, so its start and the building of its job
// list are in them.
struct JobRun {
  double seconds = 0;
  long peakKiB = 0;
};

// One run of the job: its department put in place, the run timed, then
// checked.
JobRun RunJob(const Job& job, const Place& place) {
  // Runs in this process before the clock starts, so putting files in place costs the job nothing.
  if (job.prepare) job.prepare();
  // Without this, a child that wrote no figure would leave the previous run's peak to be read as
  // its own.
  fs::remove(PeakFile(place));
  // Called just before the clock here and in RunBaseline alike, so that neither side of a pair has
  // a different start.
  SettleDisk(place.work);
  const Timed timed = RunTimed({{ChildArguments(job, place), false}});
  if (!timed.ok) {
    throw BenchFailure(job.title + " at " + Thousands(place.size.fighters) +
                       " fire fighters did not run as scripted (see above)");
  }
  // The check also runs in this process, after the clock has stopped. It may rely on values that
  // setUp left in memory here, so setUp has to come before the first RunJob. A job without a check
  // passes on its exit status alone.
  const std::string fault = job.check ? job.check() : "";
  if (!fault.empty()) {
    throw BenchFailure(job.title + " at " + Thousands(place.size.fighters) +
                       " fire fighters did not do its work: " + fault);
  }
  // Reads the leading digits of the file; a text without any gives 0.
  const long peak = std::strtol(ReadBytes(PeakFile(place)).c_str(), nullptr, 10);
  return {timed.seconds, peak};
}

// One run of the job's baseline in a fresh baseline folder.
Timed RunBaseline(const Job& job, const Place& place) {
  // Emptied each time, so that cp creates its files anew in every run and does not write over
  // those of the run before.
  const fs::path folder = place.work / "baseline";
  EmptyFolder(folder);
  std::vector<Command> commands;
  const Baseline& b = job.baseline;
  if (!b.read.empty()) {
    Command cat{{"cat", "--"}, true};
    for (const std::string& name : b.read) cat.argv.push_back((b.readFrom / name).string());
    commands.push_back(cat);
  }
  if (!b.parse.empty()) {
    // This program again: Main passes --parse-csv on to ParseCsvFiles before it looks at any
    // option.
    Command parse{{Self().string(), "--parse-csv"}, true};
    for (const fs::path& file : b.parse) parse.argv.push_back(file.string());
    commands.push_back(parse);
  }
  // One sync for all the copies, filled while the cp commands are put together.
  Command sync{{"sync", "--"}, false};
  for (const BaselineCopy& copy : b.copies) {
    const fs::path into = folder / copy.into;
    fs::create_directories(into);
    Command cp{{"cp", "--"}, false};
    for (const std::string& name : copy.files) {
      cp.argv.push_back((copy.from / name).string());
      sync.argv.push_back((into / name).string());
    }
    // The trailing slash makes cp treat the target as a folder even when only one file is copied.
    cp.argv.push_back(into.string() + "/");
    commands.push_back(cp);
    // The folder is synced along with its files, so that the new directory entries reach the disk
    // too.
    sync.argv.push_back(into.string());
  }
  // Has to be the last command, since the files it names exist only after every cp has ended.
  if (b.sync) commands.push_back(sync);
  SettleDisk(place.work);
  const Timed timed = RunTimed(commands);
  if (!timed.ok) throw BenchFailure("the baseline of " + job.title + " failed: " + timed.failed);
  return timed;
}

// The warm-up run (checked like every other, and filling the page cache),
// then the timed pairs, job and baseline alternated.
Measured Measure(const Job& job, const Place& place, int pairs) {
  Measured m;
  // The warm-up's time is dropped but its peak counts. With 9 pairs the job therefore runs 10
  // times: 9 times go into the median, and the peak is the largest of all 10.
  m.peakKiB = RunJob(job, place).peakKiB;
  RunBaseline(job, place);
  for (int i = 0; i < pairs; ++i) {
    // The job goes before its baseline in each pair, because the baseline may copy files that this
    // very run has written.
    const JobRun run = RunJob(job, place);
    m.job.push_back(run.seconds);
    m.peakKiB = std::max(m.peakKiB, run.peakKiB);
    m.baseline.push_back(RunBaseline(job, place).seconds);
  }
  return m;
}

// Gives three significant digits, each value with a space before it: 0.12345 becomes " 0.123" and
// 12.34 becomes " 12.3".
std::string Seconds(const std::vector<double>& values) {
  std::ostringstream text;
  text.precision(3);
  for (double v : values) text << " " << v;
  return text.str();
}

// Where a department's measures go: the small or the large column, and
// the dense department's rows of their own in the large column.
enum class Measuring { Small, Large, Dense };

// The work folder of one size: the department copied once for the jobs
// that only read it.
Place SetUpPlace(const Options& options, const DepartmentSize& size, bool dense) {
  // The folder is named after the size, such as work-3277, work-32767 or work-32767-dense, so the
  // dense department never shares one with the plain department of the same size.
  Place place{size,
              dense ? DenseDepartment(options.data, size) : CachedDepartment(options.data, size),
              options.data / ("work-" + std::to_string(size.fighters) + (dense ? "-dense" : "")),
              dense};
  // Clears what a run with --keep, or one that ended in a failure, left behind.
  EmptyFolder(place.work);
  CopyFiles(place.pristine, place.work / "read", CurrentSetFiles());
  CopyFiles(place.pristine, place.work / "read", HistorySetFiles());
  return place;
}

// The row title of a job on the dense department.
std::string DenseTitle(const std::string& title) { return title + ", dense"; }

// Runs the wanted jobs on one department and enters each result in rows. Called once for each
// Measuring value; the calls share rows, and that is how the two sizes of a job meet in one line
// of the table.
void MeasureSize(const Options& options, const DepartmentSize& size, std::vector<Row>& rows,
                 Measuring measuring) {
  const bool dense = measuring == Measuring::Dense;
  // Built with empty paths, just to see whether any job is wanted here. With --only check, for
  // instance, the dense pass ends below, before a dense department is made.
  const std::vector<Job> all = Jobs(Place{size, {}, {}, dense});
  const bool any = std::any_of(all.begin(), all.end(), [&](const Job& job) {
    return (!dense || job.onDense) && (options.only.empty() || options.only.count(job.id) > 0);
  });
  if (!any) return;
  const Place place = SetUpPlace(options, size, dense);
  std::cerr << "bench: " << Thousands(size.fighters) << " fire fighters (" << size.deleted
            << " deleted" << (dense ? ", dense" : "") << "), " << options.pairs
            << (options.pairs == 1 ? " pair" : " pairs") << " a job\n";
  // Built again, now with the real paths, which the functions in each Job capture.
  const std::vector<Job> jobs = Jobs(place);
  std::set<std::string> done;
  for (const Job& job : jobs) {
    if (!options.only.empty() && options.only.count(job.id) == 0) continue;
    if (dense && !job.onDense) continue;
    // The needed job is run once and not measured, unless it already ran on this department. Its
    // own needs is not followed, so a job named there must be able to run by itself.
    if (!job.needs.empty() && done.count(job.needs) == 0) {
      // The diskettes it reads come from a run of the job that writes them.
      for (const Job& other : jobs) {
        if (other.id != job.needs) continue;
        if (other.setUp) other.setUp();
        RunJob(other, place);
        done.insert(other.id);
      }
    }
    if (job.setUp) job.setUp();
    const Measured m = Measure(job, place, options.pairs);
    done.insert(job.id);
    const std::string title = dense ? DenseTitle(job.title) : job.title;
    std::cerr << "  " << title << ":" << Seconds(m.job) << " s; " << job.baseline.Kind()
              << Seconds(m.baseline) << " s\n";
    // Rows are matched by title, so a job must carry the same title at both sizes. The small pass
    // makes the row and the large pass finds it; a dense title differs, and so gets a row whose
    // small column stays empty.
    Row* row = nullptr;
    for (Row& r : rows) {
      if (r.title == title) row = &r;
    }
    if (row == nullptr) {
      rows.push_back({title, job.baseline.Kind(), {}, {}});
      // Valid only until the next push_back, which may move the rows; it is used once, right
      // below.
      row = &rows.back();
    }
    (measuring == Measuring::Small ? row->small : row->large) = m;
  }
  // Not reached when a job fails, so the work folder then stays as the failure left it, until the
  // next run empties it.
  if (!options.keep) fs::remove_all(place.work);
}

// Returns what follows the colon, without leading blanks: "MemTotal:   16384 kB" gives "16384 kB".
// A matching line without a colon comes back whole, and "?" stands for no match or a file that
// cannot be opened.
std::string FirstLineWith(const fs::path& file, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) {
      const auto colon = line.find(':');
      return colon == std::string::npos ? line
                                        : line.substr(line.find_first_not_of(" \t", colon + 1));
    }
  }
  return "?";
}

std::string Memory() {
  // Parsing stops at the blank before the unit. The value is in KiB, so two divisions by 1024 give
  // GiB, rounded to a whole number: 16384000 is 15.6 and prints as "16 GiB".
  const long kib = std::strtol(FirstLineWith("/proc/meminfo", "MemTotal").c_str(), nullptr, 10);
  char text[32];
  std::snprintf(text, sizeof text, "%.0f GiB", static_cast<double>(kib) / 1024 / 1024);
  return text;
}

// The load average of the last minute, as /proc/loadavg gives it.
std::string Load() {
  // Stays "?" when the file cannot be opened.
  std::string load = "?";
  std::ifstream in("/proc/loadavg");
  in >> load;
  return load;
}

// Where the numbers came from: the machine, the day, its load (other work
// on it shows in the times), the commit.
std::string Machine(const Options& options, const std::string& loadAtStart) {
  // Called once the measuring is over, so the date and the second load are those of the end.
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  std::string text = "Measured " + std::string(date) + " on " +
                     std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs (" +
                     FirstLineWith("/proc/cpuinfo", "model name") + "), " + Memory() +
                     " memory, load " + loadAtStart + " at the start and " + Load() + " at the end";
  if (!options.commit.empty()) text += ", commit " + options.commit;
  return text + ".";
}

// The text above the table. The sizes come from Small and Large, the same functions that Main
// measures with, so the heading follows when they change.
std::string Heading(const Options& options, const std::string& machine) {
  const DepartmentSize large = Large(options.seed);
  const DepartmentSize small = Small(options.seed);
  std::string text = machine + "\n\nDepartments of " + Thousands(large.fighters) + " (" +
                     Thousands(large.deleted) + " deleted) and " + Thousands(small.fighters) +
                     " (" + Thousands(small.deleted) +
                     " deleted) fire fighters with history, seed " + std::to_string(options.seed) +
                     "; median of " + std::to_string(options.pairs) +
                     (options.pairs == 1 ? " pair" : " pairs") +
                     ", job and baseline alternated; seconds, baseline, ratio and peak memory at " +
                     Thousands(large.fighters) + ". The rows marked dense ran on that department " +
                     "with every current-year hours cell of every fire fighter holding hours.\n";
  return text;
}

// Replaces what stands between the two markers. When one is missing, or the end comes before the
// beginning, it throws before anything is written.
void PutIntoReadme(const fs::path& readme, const std::string& block) {
  std::string text = ReadBytes(readme);
  const auto begin = text.find(ReadmeBegin);
  const auto end = text.find(ReadmeEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    throw BenchFailure(readme.string() + " has no " + ReadmeBegin + " ... " + ReadmeEnd);
  }
  const auto from = begin + std::string_view(ReadmeBegin).size();
  // The line breaks around the block lie inside the replaced range, so repeated runs do not pile
  // up empty lines.
  text.replace(from, end - from, "\n" + block + "\n");
  WriteBytes(readme, text);
}

// Returns nothing once it has printed why, or the usage for --help; Main then ends with status 2
// in either case.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  options.data = Self().parent_path() / "bench-data";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--keep") {
      options.keep = true;
      continue;
    }
    // --keep is the one option without a value and is dealt with above. From here on an argument
    // in last place has no value to take, whatever its name is.
    if (arg == "--help" || arg == "-h" || i + 1 >= argc) {
      std::cerr << (arg == "--help" || arg == "-h"
                        ? ""
                        : "firetrain_bench: " + std::string(arg) + " needs a value\n")
                << Usage;
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (arg == "--pairs" || arg == "--seed") {
      const auto n = Whole(value);
      // The upper limit is the largest 32-bit seed and is applied to both options. --pairs starts
      // at 1 and --seed at 0.
      if (!n || *n < (arg == "--pairs" ? 1 : 0) || *n > 4294967295LL) {
        std::cerr << "firetrain_bench: " << arg << " " << value << " is not a number\n";
        return std::nullopt;
      }
      // More than 1000 pairs are cut to 1000 without a message.
      if (arg == "--pairs") options.pairs = static_cast<int>(std::min(*n, 1000LL));
      if (arg == "--seed") options.seed = static_cast<std::uint32_t>(*n);
    } else if (arg == "--only") {
      std::stringstream list(value);
      // Splits at the commas; an id given twice counts once.
      for (std::string id; std::getline(list, id, ',');) options.only.insert(id);
    } else if (arg == "--data") {
      options.data = fs::absolute(value);
    } else if (arg == "--readme") {
      options.readme = value;
    } else if (arg == "--commit") {
      options.commit = value;
    } else {
      std::cerr << "firetrain_bench: unknown option " << arg << "\n" << Usage;
      return std::nullopt;
    }
  }
  // Only the ids are wanted, so a Place without paths will do. This relies on Jobs merely
  // describing its jobs: work on the disk belongs in setUp and prepare, not in the building of the
  // list.
  const Place any;
  std::set<std::string> known;
  for (const Job& job : Jobs(any)) known.insert(job.id);
  for (const std::string& id : options.only) {
    if (known.count(id) == 0) {
      std::cerr << "firetrain_bench: no job " << id << "\n" << Usage;
      return std::nullopt;
    }
  }
  return options;
}

int Main(int argc, char** argv) {
  // The two inner modes come before Parse, which would refuse both as unknown options.
  if (argc > 1 && std::string_view(argv[1]) == "--child") return Child(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "--parse-csv") return ParseCsvFiles(argc, argv);
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  try {
    // Read before the first job, so that the bench's own work does not show in it.
    const std::string loadAtStart = Load();
    std::vector<Row> rows;
    // The order of these three calls sets the order of the rows: the plain jobs first, then the
    // dense ones added at the end.
    MeasureSize(*options, Small(options->seed), rows, Measuring::Small);
    MeasureSize(*options, Large(options->seed), rows, Measuring::Large);
    MeasureSize(*options, Large(options->seed), rows, Measuring::Dense);
    const std::string machine = Machine(*options, loadAtStart);
    TableHeading heading{Small(options->seed).fighters, Large(options->seed).fighters,
                         options->pairs};
    const std::string block = Heading(*options, machine) + "\n" + TableText(heading, rows);
    // The table is all that goes to standard output; progress and errors go to standard error, so
    // a redirected run gives just the table.
    std::cout << "\n" << block;
    // Written after a run with --only too, unlike the README below, whose full table a partial one
    // would replace.
    WriteBytes(options->data / "last-table.md", block);
    if (!options->readme.empty()) {
      if (options->only.empty()) {
        PutIntoReadme(options->readme, block);
        std::cerr << "bench: the table is in " << options->readme.string() << "\n";
      } else {
        std::cerr << "bench: " << options->readme.string()
                  << " keeps its table: this run left jobs out\n";
      }
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "firetrain_bench: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace
}  // namespace ft::bench

int main(int argc, char** argv) { return ft::bench::Main(argc, argv); }
