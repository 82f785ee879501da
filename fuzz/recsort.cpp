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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view input = AsText(data + 1, size - 1);
  const std::string_view request = input.substr(0, std::min<std::size_t>(data[0], input.size()));
  const std::string_view file = input.substr(request.size());

  const std::filesystem::path& department = Department();
  const std::filesystem::path root = FreshFolder("recsort");
  const std::filesystem::path dir = root / "data";
  const std::filesystem::path outside = root / "outside";
  std::filesystem::copy(department, dir);
  std::filesystem::create_directories(outside);
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    std::filesystem::create_directories(outside / "drives" / std::string(1, letter));
  }
  WriteBytes(outside / "KWR28001.IDX", "a file outside the data folder");
  WriteBytes(dir / "KWSORTK.DAT", request);

  // The request as it stands in its 50-byte record.
  const bool present = request.size() >= 50;
  const std::string next = present ? TrimRight(NextProgramField.In(request)) : "";
  const std::string named = present ? TrimRight(SortFileField.In(request)) : "";
  const float length = present ? FromMbf(SortRecordLengthField.In(request)) : 0.0f;
  const DataFile* target = nullptr;
  for (const DataFile& s : SortableFiles) {
    if (named == s.name) target = &s;
  }
  if (target && !file.empty()) WriteBytes(dir / target->name, file);
  const Tree before = Snapshot(dir);
  const bool sound = target && length == static_cast<float>(target->recordLength) &&
                     next != "RECSORT" && IsProgramName(next) &&
                     before.count(std::string(target->name));

  const Tree outsideBefore = Snapshot(outside);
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
  const RunResult result = RunPrograms(session, "RECSORT");

  Check(result.exitStatus == 0 || result.exitStatus == 1 || result.exitStatus == 3,
        "the run ends with one of its exit statuses");
  Check(!result.started.empty() && result.started[0] == "RECSORT", "RECSORT is started");
  Check(result.started.size() < 40, "the run does not go from program to program for ever");
  if (Snapshot(outside) != outsideBefore) {
    Fail("outside the data folder " + Difference(outsideBefore, Snapshot(outside)));
  }
  if (result.started.size() < 2) {
    Fail("RECSORT ended the run: " + result.message);
  }
  Tree expected = before;
  if (sound) {
    const std::string name(target->name);
    expected[name] =
        "file " + Sorted(before.at(name).substr(5), static_cast<std::size_t>(target->recordLength));
    if (result.started[1] != next) Fail("after the sort " + result.started[1] + " is started");
  } else if (result.started[1] != "UTILMENU") {
    Fail("a request that is not sound starts " + result.started[1]);
  }
  if (printer.atHandOver != expected) {
    Fail(std::string(sound ? "a sound" : "a refused") +
         " request, at RECSORT's hand-over: " + Difference(expected, printer.atHandOver));
  }
  return 0;
}
