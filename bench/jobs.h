#pragma once
// The bulk jobs the bench times: each as the programs themselves run it,
// from the first program's keys to the menu the chain comes back to, with
// the user's answers and diskette changes; what is put in place before each
// run; what the run must have done; and the byte-moving baseline beside it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/department.h"

namespace ft::bench {

// Where the jobs of one department size run: the cached department, never
// written, and this bench run's work folder.
struct Place {
  DepartmentSize size;
  std::filesystem::path pristine;
  std::filesystem::path work;
  bool dense = false;  // the dense department (DenseDepartment) of the size
};

// An answer of the user: whenever a key is wanted and the text stands on
// the screen, the user (after changing the diskette, when asked) types keys.
struct Answer {
  std::string onScreen;
  std::string keys;
  bool nextDiskette = false;
  std::optional<int> times;  // how often it is answered in a run; at least once when not given
};

// One copy of the baseline: the named files of a folder into a folder of the
// baseline (below the work folder, emptied before every baseline run).
struct BaselineCopy {
  std::filesystem::path from;
  std::vector<std::string> files;
  std::string into;
};

// What moving the job's bytes costs by itself: cat of what it reads to
// /dev/null, cp of what it writes, then sync of the copies where the job
// forces its files to the disk.
struct Baseline {
  std::filesystem::path readFrom;
  std::vector<std::string> read;
  // CSV files split into their fields and rows by a plain C loop (the
  // bench's --parse-csv), as the reading of a tool that parses them.
  std::vector<std::filesystem::path> parse;
  std::vector<BaselineCopy> copies;
  bool sync = false;
  std::string Kind() const;  // "cat", "cp + sync", "C parse + cp + sync", ...
};

struct Job {
  std::string id;     // for --only and the child's command line
  std::string title;  // its row in the table
  std::string program;
  std::string keys;  // typed first
  std::vector<Answer> answers;
  std::vector<std::string> chain;  // every program started, in order
  std::string finalScreen;         // the screen that waits when the job is done
  std::filesystem::path data;      // the department folder it runs in
  std::filesystem::path drive;     // drive A, when it uses diskettes
  std::filesystem::path shelf;
  bool readsDiskettes = false;         // starts with diskette 1 of the shelf in the drive
  std::string needs;                   // the job whose diskettes it reads
  std::function<void()> setUp;         // once, before its first run
  std::function<void()> prepare;       // before every run, outside the timing
  std::function<std::string()> check;  // after every run: what is wrong, or ""
  Baseline baseline;
  // A tool's run, in place of the programs: its exit status, which must be
  // 0. The printer: MakePrinter's destination, when not PRINTER.TXT.
  std::function<int()> tool;
  std::string printer;
  bool onDense = false;  // also measured on the dense department
};

// Every job at this place, in the order they run.
std::vector<Job> Jobs(const Place& place);

}  // namespace ft::bench
