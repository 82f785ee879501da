// Reading a file back from its diskettes (the restore's and the history
// restore's reader): a diskette file of any bytes on each diskette the user
// puts in the drive, and Enter or F1 at each wait. The read ends by itself;
// the file it leaves beside its target holds exactly the records behind the
// header of each diskette accepted (the first one numbered 1, then each
// numbered next of the same set date, until one flagged last), in order and
// byte for byte; a read given up, or one whose keys ran out, leaves nothing
// beside the target; the target itself, the diskettes and everything
// outside the data folder are never written.
//
// Input: the record length (first byte, one of the system's files or a short
// one), which waits take F1 (second byte, a bit for each; its top bit: no F1
// once the diskettes are used up, so that the keys run out), then the
// diskettes one after another, each the bytes of the diskette file (none:
// the file is not on that diskette), cut by "@@@@".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/scripted_console.h"
#include "diskette/diskette_set.h"
#include "diskette/read.h"
#include "diskette/run_state.h"
#include "form/form.h"
#include "form/session.h"
#include "fuzz/support/fuzz_support.h"
#include "printer/printer.h"
#include "records/encoding.h"
#include "storage/drives.h"
#include "storage/fault.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

constexpr int RecordLengths[16] = {13,  33, 75, 200, 215, 220, 510, 515,
                                   570, 12, 14, 16,  20,  24,  32,  50};
constexpr const char* Target = "KWR28001.IDX";
constexpr const char* OnDiskette = "KWR28001.BUP";
const std::string OldContent = "the old file, which stays until the whole file is read";

enum class End { Read, Abandoned, KeysRanOut };

// What the reader must do with these diskettes and keys.
struct Expected {
  End end = End::KeysRanOut;
  std::string content;  // of the file read
  std::int64_t count = 0;
};

Expected Model(const std::vector<std::string_view>& diskettes, std::uint8_t f1Bits,
               std::size_t length) {
  std::size_t inDrive = 0;
  std::size_t nextDiskette = 1;
  // A wait: the next diskette goes in, then Enter (true) or F1 (false); when
  // the diskettes are used up, F1, or no key at all.
  const auto wait = [&]() -> std::optional<bool> {
    if (nextDiskette < diskettes.size()) {
      inDrive = nextDiskette;
      const bool f1 = (f1Bits >> ((nextDiskette - 1) % 7)) & 1;
      ++nextDiskette;
      return !f1;
    }
    if (f1Bits & 0x80) return std::nullopt;
    return false;
  };
  struct Header {
    float date, number, last;
    std::size_t records;
  };
  const auto open = [&]() -> std::optional<Header> {
    const std::string_view d = diskettes[inDrive];
    if (d.size() / length < 1) return std::nullopt;
    return Header{FromMbf(d.substr(0, 4)), FromMbf(d.substr(4, 4)), FromMbf(d.substr(8, 4)),
                  d.size() / length};
  };
  Expected e;
  std::optional<Header> h = open();
  while (!h || h->number != 1) {
    const auto key = wait();
    if (!key) return e;
    if (!*key) return {End::Abandoned, "", 0};
    h = open();
  }
  const float date = h->date;
  float expectedNumber = 1;
  for (;;) {
    for (std::size_t n = 2; n <= h->records; ++n) {
      e.content += diskettes[inDrive].substr((n - 1) * length, length);
      ++e.count;
    }
    if (h->last != 0) {
      e.end = End::Read;
      return e;
    }
    expectedNumber += 1;
    auto key = wait();
    for (;;) {
      if (!key) return {End::KeysRanOut, "", e.count};
      if (!*key) return {End::Abandoned, "", e.count};
      h = open();
      if (h && h->number == expectedNumber && h->date == date) break;
      key = wait();
    }
  }
}

void PutInDrive(const std::filesystem::path& drive, std::string_view diskette) {
  std::filesystem::remove(drive / OnDiskette);
  if (!diskette.empty()) WriteBytes(drive / OnDiskette, diskette);
}

// The folders of one input: the data folder with the old target, the drive,
// and a folder outside that nothing may write.
struct Folders {
  std::filesystem::path dir, drive, outside;
};

Folders MakeFolders() {
  const std::filesystem::path root = FreshFolder("diskette");
  const Folders f{root / "data", root / "drive", root / "outside"};
  for (const auto& folder : {f.dir, f.drive, f.outside}) {
    std::filesystem::create_directories(folder);
  }
  WriteBytes(f.dir / Target, OldContent);
  WriteBytes(f.outside / Target, "a file outside the data folder");
  return f;
}

// At each wait the next diskette goes in, then Enter or F1 as the bits say;
// a last F1 once they are used up unless the top bit keeps it back.
void ScriptWaits(ScriptedConsole& console, const Folders& f,
                 const std::vector<std::string_view>& diskettes, std::uint8_t f1Bits,
                 std::string_view& lastInDrive) {
  for (std::size_t i = 1; i < diskettes.size(); ++i) {
    console.AddAction([&f, &diskettes, &lastInDrive, i] {
      PutInDrive(f.drive, diskettes[i]);
      lastInDrive = diskettes[i];
    });
    console.AddKey(((f1Bits >> ((i - 1) % 7)) & 1) ? KeyF1 : KeyEnter);
  }
  if (!(f1Bits & 0x80)) console.AddKey(KeyF1);
}

// The read as the restore runs it: how it ended and how many records it read.
End RunReader(Session& session, ScriptedConsole& console, int length, std::int64_t& count) {
  Form form(console);
  DisketteRun run(session, form);
  run.drive = 'A';
  run.workName = "RESTORE";
  const DisketteFile file{OnDiskette, length};
  try {
    std::optional<OpenedDiskette> opened;
    FirstDiskette first = FirstDiskette::Wrong;
    while (first == FirstDiskette::Wrong) first = OpenFirstDiskette(run, file, false, opened);
    if (first == FirstDiskette::Abandoned) return End::Abandoned;
    Check(first == FirstDiskette::Accepted, "the first diskette is accepted or abandoned");
    const End end =
        ReadDisketteFile(run, *opened, file, Target) == ReadEnd::Read ? End::Read : End::Abandoned;
    count = run.recordCount;
    return end;
  } catch (const KeysRanOut&) {
    return End::KeysRanOut;
  }
}

// What the data folder holds after the read, against the model.
void CheckDataFolder(const Folders& f, End end, const Expected& expected, std::int64_t count) {
  static constexpr const char* Ends[] = {"read", "given up", "out of keys"};
  if (end != expected.end) {
    Fail(std::string("the read ended ") + Ends[static_cast<int>(end)] + ", expected " +
         Ends[static_cast<int>(expected.end)]);
  }
  const Tree after = Snapshot(f.dir);
  Check(ReadBytes(f.dir / Target) == OldContent, "the reader leaves the target as it was");
  if (end != End::Read) {
    Check(after.size() == 1, "a read that did not end leaves nothing beside the target");
    return;
  }
  Check(count == expected.count, "the record count is that of the records read");
  const std::string content = ReadBytes(f.dir / BesideName(Target));
  if (content != expected.content) {
    Fail("the file read holds " + std::to_string(content.size()) + " bytes, expected " +
         std::to_string(expected.content.size()));
  }
  Check(after.size() == 2, "nothing but the file read is left beside the target");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int length = RecordLengths[data[0] % 16];
  const std::uint8_t f1Bits = data[1];
  const std::vector<std::string_view> diskettes =
      Parts(AsText(data + 2, size - 2), PartSeparator, 6);

  const Folders f = MakeFolders();
  PutInDrive(f.drive, diskettes[0]);
  ScriptedConsole console;
  MemoryPrinter printer;
  DriveMap drives(f.dir);
  drives.Set('A', f.drive);
  Session session{console, printer, drives, f.dir};
  std::string_view lastInDrive = diskettes[0];
  ScriptWaits(console, f, diskettes, f1Bits, lastInDrive);

  const Tree outsideBefore = Snapshot(f.outside);
  std::int64_t count = 0;
  const End end = RunReader(session, console, length, count);
  CheckDataFolder(f, end, Model(diskettes, f1Bits, static_cast<std::size_t>(length)), count);
  Tree driveExpected;
  if (!lastInDrive.empty()) driveExpected[OnDiskette] = "file " + std::string(lastInDrive);
  if (Snapshot(f.drive) != driveExpected) Fail("the diskette was written");
  if (Snapshot(f.outside) != outsideBefore) Fail("a file outside the data folder was written");
  return 0;
}
