// The sort request through RECSORT: a small department with a sort request
// "KWSORTK.DAT" of any bytes (and, when it names a file, that file of any
// bytes), RECSORT started through the dispatcher on a ScriptedConsole. The run ends by itself. At
// RECSORT's hand-over the folder is as it was but for the one file a sound request names, which is
// then in order (its whole records by their character codes, equal ones in their order, a partial
// last record kept behind them), and the program started next is the one the request names; a
// request that is not sound changes nothing and goes back to the utilities menu. Nothing outside
// the data folder is touched, the diskette drives included, during the whole run.
//
// The console holds one key that no field takes, for the "PRESS ANY KEY" of
// a refusal; the program started next meets it and then runs out of keys.
//
// Input: the length of the request (first byte), the request, then the
// bytes of the file it names (none: the department's file, or no file).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatcher.h"
#include "console/keys.h"
#include "console/scripted_console.h"
#include "form/session.h"
#include "fuzz/support/fuzz_support.h"
#include "printer/printer.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/program_names.h"
#include "records/sort_request_fields.h"
#include "storage/drives.h"
#include "tools/sample/sample.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

// The files the programs of the system have RECSORT sort.
constexpr DataFile SortableFiles[] = {FileOf(CurrentSet, SetPart::IdIndex),
                                      FileOf(CurrentSet, SetPart::NameIndex), WorkListData};

std::string TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// Keeps the printed lines, and the data folder as it stands when the
// program after RECSORT starts.
class WatchingPrinter : public MemoryPrinter {
 public:
  explicit WatchingPrinter(std::filesystem::path dir) : dir_(std::move(dir)) {}
  void BeginRun(std::string_view program) override {
    if (runs_++ == 1) atHandOver = Snapshot(dir_);
    MemoryPrinter::BeginRun(program);
  }
  Tree atHandOver;

 private:
  std::filesystem::path dir_;
  int runs_ = 0;
};

// The whole records in order of their characters, equal ones as they came,
// and a partial last record behind them.
std::string Sorted(std::string_view bytes, std::size_t length) {
  std::vector<std::string> records;
  const std::size_t whole = bytes.size() / length;
  for (std::size_t n = 0; n < whole; ++n) records.emplace_back(bytes.substr(n * length, length));
  std::stable_sort(records.begin(), records.end());
  std::string out;
  for (const auto& r : records) out += r;
  return out + std::string(bytes.substr(whole * length));
}

const std::filesystem::path& Department() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path d = FreshFolder("department");
    MakeSampleDepartment(d, {.fighters = 3, .deleted = 1, .seed = 7, .history = false});
    return d;
  }();
  return dir;
}

// The request as it stands in its 50-byte record, and the file it names.
struct Request {
  std::string next;
  std::string named;
  float length = 0;
  const DataFile* target = nullptr;
};

Request ReadRequest(std::string_view request) {
  Request r;
  if (request.size() >= 50) {
    r.next = TrimRight(NextProgramField.In(request));
    r.named = TrimRight(SortFileField.In(request));
    r.length = FromMbf(SortRecordLengthField.In(request));
  }
  for (const DataFile& s : SortableFiles) {
    if (r.named == s.name) r.target = &s;
  }
  return r;
}

// A data folder copied from the department, with the request and the file
// it names, and beside it a folder outside with the drives and a file of
// the name sorted.
void MakeFolders(const std::filesystem::path& dir, const std::filesystem::path& outside,
                 std::string_view request, const Request& r, std::string_view file) {
  std::filesystem::copy(Department(), dir);
  std::filesystem::create_directories(outside);
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    std::filesystem::create_directories(outside / "drives" / std::string(1, letter));
  }
  WriteBytes(outside / "KWR28001.IDX", "a file outside the data folder");
  WriteBytes(dir / "KWSORTK.DAT", request);
  if (r.target && !file.empty()) WriteBytes(dir / r.target->name, file);
}

// RECSORT run through the dispatcher on the data folder; the folder as it
// stood at RECSORT's hand-over goes into atHandOver.
RunResult RunRecSortIn(const std::filesystem::path& dir, const std::filesystem::path& outside,
                       Tree& atHandOver) {
  ScriptedConsole console;
  WatchingPrinter printer(dir);
  DriveMap drives(dir);
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    drives.Set(letter, outside / "drives" / std::string(1, letter));
  }
  Session session{console, printer, drives, dir};
  // One key that no field takes: it ends a refusal's "PRESS ANY KEY", and
  // the program started after a sort lets it pass.
  console.AddKey(KeyOther);
  RunResult result = RunPrograms(session, "RECSORT");
  atHandOver = printer.atHandOver;
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view input = AsText(data + 1, size - 1);
  const std::string_view request = input.substr(0, std::min<std::size_t>(data[0], input.size()));
  const std::string_view file = input.substr(request.size());

  const std::filesystem::path root = FreshFolder("recsort");
  const std::filesystem::path dir = root / "data";
  const std::filesystem::path outside = root / "outside";
  const Request r = ReadRequest(request);
  MakeFolders(dir, outside, request, r, file);
  const Tree before = Snapshot(dir);
  const bool sound = r.target && r.length == static_cast<float>(r.target->recordLength) &&
                     r.next != "RECSORT" && IsProgramName(r.next) &&
                     before.count(std::string(r.target->name));
  const Tree outsideBefore = Snapshot(outside);
  Tree atHandOver;
  const RunResult result = RunRecSortIn(dir, outside, atHandOver);

  Check(result.exitStatus == 0 || result.exitStatus == 1 || result.exitStatus == 3,
        "the run ends with one of its exit statuses");
  Check(!result.started.empty() && result.started[0] == "RECSORT", "RECSORT is started");
  Check(result.started.size() < 40, "the run does not go from program to program for ever");
  if (Snapshot(outside) != outsideBefore) {
    Fail("outside the data folder " + Difference(outsideBefore, Snapshot(outside)));
  }
  if (result.started.size() < 2) Fail("RECSORT ended the run: " + result.message);
  Tree expected = before;
  if (sound) {
    const std::string name(r.target->name);
    expected[name] = "file " + Sorted(before.at(name).substr(5),
                                      static_cast<std::size_t>(r.target->recordLength));
    if (result.started[1] != r.next) Fail("after the sort " + result.started[1] + " is started");
  } else if (result.started[1] != "UTILMENU") {
    Fail("a request that is not sound starts " + result.started[1]);
  }
  if (atHandOver != expected) {
    Fail(std::string(sound ? "a sound" : "a refused") +
         " request, at RECSORT's hand-over: " + Difference(expected, atHandOver));
  }
  return 0;
}
