/*
 * Makes department folders that are spoiled in a chosen way and repeats the choice from a seed.
 * PrepareData seeds one random source, has the sample department written, and passes folder and
 * source to the damage function for the requested kind, or to several in a row for Chaos. Those
 * functions mostly rewrite whole files: they read the bytes, alter them in memory and write them
 * back, guided by the list of names and record lengths that DataFiles builds once. The sample has
 * to be there first, because much of the damage works on what it finds and skips what is absent or
 * empty. ChangeDiskettes alters the drive folders from a seed of its own, and TakeSnapshot reduces
 * a folder to values that can be compared later.
 */
#include "tests/robust/damage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "records/files.h"
#include "records/format.h"
#include "tests/support/harness.h"
#include "tests/support/mbf.h"
#include "tools/sample/sample.h"

namespace ft::test {

namespace fs = std::filesystem;

namespace {

// Gives an empty string for a missing path and for a folder as well as for an empty file, so
// callers test only for emptiness. Binary mode keeps CR, LF and control bytes as they are, which
// matters because the callers count in fixed record lengths.
std::string Read(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file and creates it when absent, but does not create folders. If the stream
// cannot be opened, for instance because a folder has that name, nothing is written and no
// exception is thrown.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The one source of chance behind the damage. Every draw advances the same engine, so adding,
// removing or reordering a draw changes all the damage that follows it for a given seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // Yields 0 to n - 1, and 0 for n = 0, which avoids a division by zero and draws nothing from the
  // engine. The plain remainder is used instead of a standard distribution, whose results may
  // differ between libraries.
  std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : engine_() % n; }
  // True for percent of the 100 values drawn: Chance(15) holds for 0 to 14.
  bool Chance(std::uint32_t percent) { return Below(100) < percent; }
  // The list must not be empty, since Below(0) would still give index 0. The result refers into
  // the list, so a temporary list serves only within the same full expression.
  template <typename T>
  const T& Pick(const std::vector<T>& list) {
    return list[Below(static_cast<std::uint32_t>(list.size()))];
  }
  // One byte of garbage: NUL and 0xFF often, digits and blanks (which read
  // as numbers) often, anything else the rest of the time.
  char Byte() {
    // Two of the five cases share the default, so NUL, 0xFF and the number-like characters each
    // get a fifth of the draws and a free byte gets two fifths. The free byte can also turn out to
    // be one of the others.
    switch (Below(5)) {
      case 0:
        return '\0';
      case 1:
        return '\xFF';
      case 2:
        // The literal has 15 characters, so Below(15) never reaches its terminating NUL.
        return "0123456789 -.E+"[Below(15)];
      default:
        return static_cast<char>(Below(256));
    }
  }
  std::string Bytes(std::size_t n) {
    std::string text(n, ' ');
    // Now and then a whole run of one byte.
    if (Chance(20)) {
      // Half of these runs are NULs and half 0xFF. Over all calls that is about one in ten of
      // each, before counting runs that arise byte by byte.
      text.assign(n, Chance(50) ? '\0' : '\xFF');
      return text;
    }
    for (auto& c : text) c = Byte();
    return text;
  }
  // Handed out for std::shuffle, which needs the generator itself. The shuffle draws from the same
  // stream, so later draws depend on how many it took.
  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// The largest value MBF holds and its negative.
const std::string MbfHuge("\xFF\xFF\x7F\xFF", 4);
// Differs from MbfHuge only in the top bit of the third byte, where MBF keeps the sign.
const std::string MbfHugeNegative("\xFF\xFF\xFF\xFF", 4);

// Asks for 12 fighters and 2 deleted ones, or 160 and 23 for the larger department, in both cases
// with a history set, so that the files of both sets can be damaged.
void Sample(const fs::path& dir, std::uint32_t seed, bool larger = false) {
  SampleOptions options;
  options.fighters = larger ? 160 : 12;
  options.deleted = larger ? 23 : 2;
  options.seed = seed;
  options.history = true;
  MakeSampleDepartment(dir, options);
}

// Cuts every file that has content so that it ends inside a record.
void Truncate(const fs::path& dir, Dice& dice) {
  for (const auto& file : DataFiles()) {
    const fs::path path = dir / file.name;
    std::string bytes = Read(path);
    const auto length = static_cast<std::size_t>(file.recordLength);
    if (bytes.empty()) continue;
    const std::size_t records = std::max<std::size_t>(1, bytes.size() / length);
    // Some whole records are kept, then 1 to length - 1 bytes of the next, so the cut misses a
    // record boundary. With 4 records of 75 bytes and draws of 2 and 9, 150 + 1 + 9 = 160 bytes
    // stay: two records and 10 bytes of a third.
    const std::size_t keep = dice.Below(static_cast<std::uint32_t>(records)) * length + 1 +
                             dice.Below(static_cast<std::uint32_t>(length - 1));
    // A file shorter than one record counts as one record above, so keep can exceed its size; the
    // minimum prevents resize from lengthening it with NULs.
    bytes.resize(std::min(bytes.size(), keep));
    Write(path, bytes);
  }
}

// Spoils record contents but leaves the file sizes alone. Files without a whole record are
// skipped, and a partial record at the end is not touched.
void Overwrite(const fs::path& dir, Dice& dice) {
  for (const auto& file : DataFiles()) {
    const fs::path path = dir / file.name;
    std::string bytes = Read(path);
    const auto length = static_cast<std::size_t>(file.recordLength);
    const std::size_t records = bytes.size() / length;
    if (records == 0) continue;
    // A third of the records (at least one), each wholly or in part.
    const std::size_t spoil = std::max<std::size_t>(1, records / 3);
    for (std::size_t i = 0; i < spoil; ++i) {
      // Drawn with repetition, so the same record can be hit twice and fewer than a third may end
      // up spoiled.
      const std::size_t r = dice.Below(static_cast<std::uint32_t>(records));
      // The junk runs from this offset to the end of the record: with length 75 and from 70, the
      // last 5 bytes are replaced. It never reaches into the next record.
      const std::size_t from = dice.Chance(50) ? 0 : dice.Below(static_cast<std::uint32_t>(length));
      const std::string junk = dice.Bytes(length - from);
      bytes.replace(r * length + from, junk.size(), junk);
    }
    Write(path, bytes);
  }
}

// Writes both counter files anew, whatever they held: ten 4-byte values, 40 bytes, padded with
// blanks to 75. Each value is taken from the chosen list four times in five and is otherwise a
// plain 12, so odd and ordinary counters stand side by side.
void Counters(const fs::path& dir, Dice& dice, bool high) {
  const std::vector<std::string> values =
      high ? std::vector<std::string>{Mbf(32767), Mbf(32768), Mbf(65536), Mbf(99999),
                                      Mbf(1e6f),  Mbf(1e9f),  MbfHuge}
           : std::vector<std::string>{Mbf(-1),         Mbf(-12),  Mbf(-32768), Mbf(-1e9f),
                                      MbfHugeNegative, Mbf(0.5f), Mbf(3.7f)};
  for (const char* name : {"EOD28.DAT", "EODH28.DAT"}) {
    std::string record;
    for (int c = 0; c < 10; ++c) record += dice.Chance(80) ? dice.Pick(values) : Mbf(12);
    record.resize(75, ' ');
    Write(dir / name, record);
  }
}

// Index entries: shuffled, some with record numbers 0, negative, beyond the
// master file or far beyond it, some with keys that are no ID at all, and
// a few more entries than masters.
void Indexes(const fs::path& dir, Dice& dice) {
  // Each entry is exactly six bytes wide, so putting one in place keeps the index entry's length
  // and the alignment of those behind it.
  const std::vector<std::string> numbers{"000000", "-00001", "999999",
                                         "000013", "000020", "032767",
                                         "032768", "ABCDEF", std::string(6, '\0'),
                                         "      "};
  for (const auto& [name, length] :
       std::vector<std::pair<std::string, std::size_t>>{{"KWR28001.IDX", 13},
                                                        {"KWR28001.ADX", 33},
                                                        {"HST28001.IDX", 13},
                                                        {"HST28001.ADX", 33}}) {
    const std::string bytes = Read(dir / name);
    std::vector<std::string> entries;
    // Only whole entries are taken; a partial one at the end is dropped when the file is written
    // back.
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
      entries.push_back(bytes.substr(at, length));
    // The added entries are copies of the first one, so its key and record number occur up to four
    // times unless the replacements below change them.
    for (int extra = 0; extra < 3 && !entries.empty(); ++extra) entries.push_back(entries.front());
    std::shuffle(entries.begin(), entries.end(), dice.Engine());
    // An entry is the key, a six-digit record number and two closing bytes. The number therefore
    // starts at 13 - 2 - 6 = 5 in the ID index and at 33 - 2 - 6 = 25 in the name index.
    const std::size_t numberAt = length - 2 - 6;
    for (auto& entry : entries) {
      if (dice.Chance(40)) entry.replace(numberAt, 6, dice.Pick(numbers));
      if (dice.Chance(15))
        entry.replace(
            0, 5,
            dice.Pick(std::vector<std::string>{"ABCDE", "00000", "99999", "-1   ",
                                               std::string(5, '\xFF'), std::string(5, '\0')}));
    }
    std::string out;
    for (const auto& entry : entries) out += entry;
    Write(dir / name, out);
  }
}

// Treats the record as 94 entries of six bytes, one character followed by a five-character start.
// Half of the starts are replaced, and about one entry in twenty gets a random byte for its
// leading character. A missing file is treated as a blank record.
void NameDirectoryStarts(const fs::path& dir, Dice& dice) {
  const std::vector<std::string> starts{"99999", "-9999", "32767", "32768", "00013",
                                        "00012", "-0001", "00000", "ZZZZZ", std::string(5, '\0')};
  std::string record = Read(dir / "ALF28001.DAT");
  record.resize(570, ' ');
  for (std::size_t i = 0; i < 94; ++i) {
    if (dice.Chance(50)) record.replace(6 * i + 1, 5, dice.Pick(starts));
    if (dice.Chance(5)) record[6 * i] = dice.Byte();
  }
  Write(dir / "ALF28001.DAT", record);
}

// Puts the fields together in a fixed order: program at 0, phase at 10, file at 11 and the 4-byte
// length at 25, with blanks up to 50 bytes. The length must already be in MBF form, since it is
// appended unchanged.
std::string SortRequestRecord(const std::string& next, char phase, const std::string& file,
                              const std::string& length) {
  std::string record = PadText(next, 10) + std::string(1, phase) + PadText(file, 14) + length;
  record.resize(50, ' ');
  return record;
}

// Draws the four fields independently, so a real program can meet a wrong phase, file or record
// length, and now and then all four may be plausible.
void OddSortRequest(const fs::path& dir, Dice& dice) {
  const std::vector<std::string> programs{"RECSORT",
                                          "../UTILMENU",
                                          "rm -rf /",
                                          "",
                                          "SORTNEXT",
                                          "MAINMENU",
                                          "BACKREST",
                                          "PURGEDEL",
                                          "IDFIND",
                                          "UTILMENU",
                                          "RPTMIND",
                                          "utilmenu",
                                          std::string(10, '\xFF')};
  const std::vector<std::string> files{
      "/etc/passwd", "../KWR28001.DAT", "KWR28001.DAT", "KWR28001.IDX",       "KWR28001.ADX",
      "EOD28.DAT",   "KWSORTK.DAT",     "WORKDETL.DAT", "UTILMENU",           "",
      "NOSUCH.DAT",  "drives/A",        "ALF28001.DAT", std::string(14, '\0')};
  const std::vector<std::string> lengths{Mbf(13),   Mbf(33),   Mbf(35), Mbf(510), Mbf(0), Mbf(-5),
                                         Mbf(0.5f), Mbf(1e9f), MbfHuge, Mbf(1),   Mbf(75)};
  const std::string phases = "120X9Z \xFF";
  const std::string record = SortRequestRecord(
      dice.Pick(programs), phases[dice.Below(static_cast<std::uint32_t>(phases.size()))],
      dice.Pick(files), dice.Pick(lengths));
  // Now and then only part of the request is there.
  Write(dir / "KWSORTK.DAT", dice.Chance(15) ? record.substr(0, dice.Below(50)) : record);
}

void HandOffGarbage(const fs::path& dir, Dice& dice) {
  // Covers dates out of range, too few or too many fields, an overlong line, single letters and a
  // line without an ending. The line with an explicit length of 16 contains a NUL, at which the
  // string would otherwise stop.
  const std::vector<std::string> lines{
      "",
      "\"13\",\"45\",\"99\"\r\n",
      "\"00\",\"00\",\"00\"\r\n",
      "\"7\",\"4\"\r\n",
      "\"07\",\"04\",\"89\",\"12\"\r\n",
      "\"-1\",\"-1\",\"-1\"\r\n",
      std::string(100000, 'X'),
      std::string("\"0\0\",\"\xFF\xFF\",\"89\"\r\n", 16),
      "\"Q\"\r\n",
      "\"a\"\r\n",
      "\"AB\"\r\n",
      "\"\"\r\n",
      "\"A\"\r\n",
      "\"P\"\r\n",
      "A",
  };
  for (const char* name : {"HDRREC.DAT", "RPTDAT.DAT", "DRVNAM.$$$"}) {
    Write(dir / name, dice.Chance(30) ? dice.Bytes(1 + dice.Below(300)) : dice.Pick(lines));
  }
  // One to twenty records of 35 bytes plus 0 to 34 odd bytes, so the file usually ends in a
  // partial record.
  Write(dir / "WORKDETL.DAT", dice.Bytes(35 * (1 + dice.Below(20)) + dice.Below(35)));
  // A request that makes a program read its hand-off after the sort.
  const std::vector<std::string> requests{
      "", SortRequestRecord("BACKREST", '1', "KWR28001.IDX", Mbf(13)),
      SortRequestRecord("BACKREST", '2', "KWR28001.ADX", Mbf(33)),
      SortRequestRecord("IDFIND", '1', "WORKDETL.DAT", Mbf(35)),
      SortRequestRecord("PURGEDEL", '1', "KWR28001.IDX", Mbf(13))};
  const std::string request = dice.Pick(requests);
  // The empty choice writes nothing and leaves a request file that is already there as it was.
  if (!request.empty()) Write(dir / "KWSORTK.DAT", request);
}

// A diskette file: its 12-byte header padded to the record length, then
// records; each part may lie.
std::string DisketteFileBytes(Dice& dice, std::size_t length) {
  const std::vector<std::string> dates{Mbf(120586), Mbf(11587),  Mbf(0),
                                       Mbf(-1),     Mbf(999999), MbfHuge};
  const std::vector<std::string> numbers{Mbf(1), Mbf(2),    Mbf(0),         Mbf(-1),
                                         Mbf(7), Mbf(1e9f), MbfHugeNegative};
  const std::vector<std::string> flags{Mbf(0), Mbf(-1), Mbf(1), Mbf(5), MbfHuge};
  std::string bytes;
  switch (dice.Below(5)) {
    case 0:
      return dice.Bytes(dice.Below(3000));  // garbage of any length
    case 1:
      return dice.Bytes(dice.Below(12));  // less than a header
    default:
      break;
  }
  // Three 4-byte MBF values make the 12 bytes: the date at 0, the number at 4 and the flag at 8.
  // DisketteSets relies on the same offsets.
  std::string header = dice.Pick(dates) + dice.Pick(numbers) + dice.Pick(flags);
  header.resize(std::max<std::size_t>(length, 12), ' ');
  bytes = header;
  const std::size_t records = dice.Below(30);
  for (std::size_t r = 0; r < records; ++r) bytes += dice.Bytes(length);
  // Takes off at most length - 1 bytes. The header record alone is at least that long, so the size
  // cannot fall below zero, but without records behind it the cut can reach the header.
  if (dice.Chance(30)) bytes.resize(bytes.size() - dice.Below(static_cast<std::uint32_t>(length)));
  return bytes;
}

// Lists what the garbage diskettes may hold: the back-up names, the history files and the history
// counters. The record lengths are taken over from the data files, since a renamed file keeps its
// layout.
std::vector<DataFile> DisketteNames() {
  std::vector<DataFile> names;
  for (const auto& file : DataFiles()) {
    // The back-up set: the five data files under the extension "BUP".
    if (file.name.rfind("KWR2800", 0) == 0 && file.name.find(".DAT") != std::string::npos &&
        file.name != "KWR28000.DAT") {
      names.push_back({file.name.substr(0, 8) + ".BUP", file.recordLength});
    }
    if (file.name.rfind("HST", 0) == 0 || file.name == "EODH28.DAT") names.push_back(file);
  }
  return names;
}

// Files that are skipped are not deleted, so a name is truly absent only if the folder lacked it
// before. ChangeDiskettes therefore empties the folder first.
void FillWithGarbage(const fs::path& folder, Dice& dice) {
  fs::create_directories(folder);
  for (const auto& file : DisketteNames()) {
    if (dice.Chance(15)) continue;  // this one is not on the diskette
    if (dice.Chance(3)) {
      fs::create_directories(folder / file.name);  // a folder where the file should be
      continue;
    }
    Write(folder / file.name, DisketteFileBytes(dice, static_cast<std::size_t>(file.recordLength)));
  }
}

void DisketteGarbage(const fs::path& dir, Dice& dice) {
  for (char drive = 'A'; drive <= 'P'; ++drive)
    FillWithGarbage(dir / "drives" / std::string(1, drive), dice);
}

// Ends with an empty folder whether or not there was one before. Errors are taken into ec and
// ignored, so these calls do not throw filesystem errors.
void Empty(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
}

// Every file of the department and the hand-off files a run may meet.
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& file : DataFiles()) names.push_back(file.name);
  for (const char* name : {"KWSORTK.DAT", "HDRREC.DAT", "RPTDAT.DAT", "DRVNAM.$$$", "WORKDETL.DAT",
                           "KWR28001.TMP", "TMP28001.IDX", "KWSORT.TMP"})
    names.emplace_back(name);
  return names;
}

void Missing(const fs::path& dir, Dice& dice) {
  for (const auto& file : DataFiles()) {
    if (dice.Chance(50)) fs::remove(dir / file.name);
  }
}

void Folders(const fs::path& dir, Dice& dice) {
  for (const auto& name : AllNames()) {
    if (!dice.Chance(20)) continue;
    // The file has to go first, because a folder cannot be created under a name that a file holds.
    // Removing a name that does not exist is no error.
    fs::remove(dir / name);
    fs::create_directories(dir / name);
  }
}

// Runs the system on keys that are known to work (the back-up and the
// year-end copy); the run ends when they run out.
void RunKnownKeys(const fs::path& dir, const std::string& program, const std::string& keys) {
  Harness h(dir);
  h.Run(program, keys);
}

// A back-up set on drive A and a history set on drive B, made by the
// programs themselves, then damaged: records overwritten or cut short behind
// intact headers, now and then a header that lies.
void DisketteSets(const fs::path& dir, Dice& dice) {
  RunKnownKeys(dir, "BACKREST",
               "1A362{ENTER}{ENTER}120586Y{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}");
  RunKnownKeys(dir, "YEAREND", "{ENTER}B362{ENTER}{ENTER}063089Y{ENTER}{ENTER}N");
  const std::vector<std::string> numbers{Mbf(2), Mbf(0), Mbf(-1), Mbf(1e9f), MbfHuge};
  const std::vector<std::string> flags{Mbf(0), Mbf(1), MbfHugeNegative};
  for (const char* drive : {"A", "B"}) {
    // This iterator throws if the drive folder does not exist, so both runs above must have left
    // one. The loop rewrites files under their own names and adds none while the folder is being
    // read.
    for (const auto& entry : fs::directory_iterator(dir / "drives" / drive)) {
      std::string bytes = Read(entry.path());
      const std::string name = entry.path().filename().string();
      std::size_t length = 75;
      for (const auto& file : DataFiles()) {
        if (file.name.substr(3, 5) == name.substr(3, 5) &&
            file.name.substr(9) == (name.substr(9) == "BUP" ? "DAT" : name.substr(9)))
          length = static_cast<std::size_t>(file.recordLength);
      }
      if (bytes.size() < length || dice.Chance(40)) continue;
      switch (dice.Below(4)) {
        case 0:  // records behind the header overwritten
          // Starts one record in, which leaves the header record as the program wrote it.
          for (std::size_t at = length; at < bytes.size(); at += length) {
            if (dice.Chance(30)) bytes.replace(at, length, dice.Bytes(length));
          }
          break;
        case 1:  // cut in the middle of a record
          // Keeps at least the first length bytes, so the header survives; the largest draw leaves
          // the file at its full size.
          bytes.resize(length + dice.Below(static_cast<std::uint32_t>(bytes.size() - length + 1)));
          break;
        case 2:  // the header lies about the diskette
          // Only the number and the flag change; the date in bytes 0 to 3 stays as the program
          // wrote it.
          bytes.replace(4, 4, dice.Pick(numbers));
          bytes.replace(8, 4, dice.Pick(flags));
          break;
        default:  // the header is garbage
          bytes.replace(0, 12, dice.Bytes(12));
          break;
      }
      Write(entry.path(), bytes);
    }
  }
}

}  // namespace

// There is no default label, so a compiler that warns about unhandled enumerators can point here
// when a kind is added. The question mark is reached only by a value outside those listed.
std::string DataName(Data data) {
  switch (data) {
    case Data::Sample:
      return "Sample";
    case Data::Larger:
      return "Larger";
    case Data::Empty:
      return "Empty";
    case Data::Truncated:
      return "Truncated";
    case Data::Garbage:
      return "Garbage";
    case Data::CountersHigh:
      return "CountersHigh";
    case Data::CountersNegative:
      return "CountersNegative";
    case Data::IndexDisorder:
      return "IndexDisorder";
    case Data::NameDirectory:
      return "NameDirectory";
    case Data::OddSortRequest:
      return "OddSortRequest";
    case Data::HandOffGarbage:
      return "HandOffGarbage";
    case Data::DisketteGarbage:
      return "DisketteGarbage";
    case Data::Missing:
      return "Missing";
    case Data::Folders:
      return "Folders";
    case Data::Chaos:
      return "Chaos";
    case Data::DisketteSets:
      return "DisketteSets";
  }
  return "?";
}

// Built on the first call and shared afterwards: nine files for each of the two sets, then the
// single name directory. The damage functions draw while walking this list, so a change in its
// order changes what a seed produces.
const std::vector<DataFile>& DataFiles() {
  static const std::vector<DataFile> files = [] {
    std::vector<DataFile> list;
    for (const FileSet* set : {&CurrentSet, &HistorySet}) {
      list.push_back({std::string(set->control), ControlKind.length});
      list.push_back({std::string(set->master), MasterKind.length});
      list.push_back({std::string(set->idIndex), IdIndexKind.length});
      list.push_back({std::string(set->nameIndex), NameIndexKind.length});
      list.push_back({std::string(set->detail), DetailKind.length});
      list.push_back({std::string(set->summary), SummaryKind.length});
      list.push_back({std::string(set->custom), CustomKind.length});
      list.push_back({std::string(set->rates), RatesKind.length});
      list.push_back({std::string(set->counters), CountersKind.length});
    }
    list.push_back({std::string(NameDirectoryFile), NameDirectoryKind.length});
    return list;
  }();
  return files;
}

void PrepareData(const fs::path& dir, Data data, std::uint32_t seed) {
  // Mixing in the kind gives each kind its own stream for the same seed: seed 3 and a kind
  // numbered 4 give 3 * 7919 + 4 = 23761. Overflow merely wraps, as the arithmetic is unsigned.
  Dice dice(seed * 7919u + static_cast<std::uint32_t>(data));
  // Leaves before the sample is made, so the folder stays as the caller supplied it.
  if (data == Data::Empty) return;
  // Takes the plain seed, not the mixed one, so kinds other than Larger start from the same sample
  // options for a given seed.
  Sample(dir, seed, data == Data::Larger);
  switch (data) {
    case Data::Sample:
    case Data::Larger:
    case Data::Empty:
      break;
    case Data::Truncated:
      Truncate(dir, dice);
      break;
    case Data::Garbage:
      Overwrite(dir, dice);
      break;
    case Data::CountersHigh:
      Counters(dir, dice, true);
      break;
    case Data::CountersNegative:
      Counters(dir, dice, false);
      break;
    case Data::IndexDisorder:
      Indexes(dir, dice);
      break;
    case Data::NameDirectory:
      NameDirectoryStarts(dir, dice);
      break;
    case Data::OddSortRequest:
      OddSortRequest(dir, dice);
      break;
    case Data::HandOffGarbage:
      HandOffGarbage(dir, dice);
      break;
    case Data::DisketteGarbage:
      DisketteGarbage(dir, dice);
      break;
    case Data::Missing:
      Missing(dir, dice);
      break;
    case Data::Folders:
      Folders(dir, dice);
      break;
    case Data::Chaos:
      // Each step works on what the earlier ones left. Missing stands last because Counters,
      // Indexes and NameDirectoryStarts write their files even when these are absent and would
      // bring removed ones back.
      if (dice.Chance(40)) Truncate(dir, dice);
      if (dice.Chance(40)) Overwrite(dir, dice);
      if (dice.Chance(30)) Counters(dir, dice, dice.Chance(50));
      if (dice.Chance(40)) Indexes(dir, dice);
      if (dice.Chance(30)) NameDirectoryStarts(dir, dice);
      if (dice.Chance(40)) HandOffGarbage(dir, dice);
      if (dice.Chance(30)) OddSortRequest(dir, dice);
      if (dice.Chance(40)) DisketteGarbage(dir, dice);
      if (dice.Chance(20)) Missing(dir, dice);
      break;
    case Data::DisketteSets:
      DisketteSets(dir, dice);
      break;
  }
}

// Gives each drive folder one turn: emptied, swapped, filled with garbage, or left alone. Without
// a drives folder nothing happens.
void ChangeDiskettes(const fs::path& dir, std::uint32_t seed) {
  Dice dice(seed);
  const fs::path drives = dir / "drives";
  std::error_code ec;
  if (!fs::is_directory(drives, ec)) return;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(drives, ec)) {
    if (entry.is_directory(ec)) folders.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting ties each draw to the same drive, so a
  // seed repeats its changes.
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    switch (dice.Below(4)) {
      case 0:  // a fresh diskette
        Empty(folder);
        break;
      case 1: {  // the diskette of another drive
        // Any folder can be drawn, including one that has had its turn or is still to have it, so
        // a diskette may move more than once. Drawing the folder itself changes nothing.
        const fs::path other = folders[dice.Below(static_cast<std::uint32_t>(folders.size()))];
        if (other == folder) break;
        // The swap needs a third name, since renaming a folder onto another that holds files
        // fails.
        const fs::path aside = drives / ".aside";
        fs::rename(folder, aside, ec);
        fs::rename(other, folder, ec);
        fs::rename(aside, other, ec);
        break;
      }
      case 2:  // a diskette of garbage
        Empty(folder);
        FillWithGarbage(folder, dice);
        break;
      default:
        break;
    }
  }
}

// Records sizes only for regular files that exist, so a missing file or a folder has no entry
// there. The two master files do get an entry in bytes, empty if they cannot be read.
Snapshot TakeSnapshot(const fs::path& dir) {
  Snapshot snapshot;
  for (const auto& file : DataFiles()) {
    std::error_code ec;
    if (!fs::is_regular_file(dir / file.name, ec)) continue;
    const auto size = fs::file_size(dir / file.name, ec);
    if (!ec) snapshot.sizes[file.name] = size;
  }
  for (const char* name : {"KWR28001.DAT", "HST28001.DAT"}) snapshot.bytes[name] = Read(dir / name);
  for (const auto& [name, entries] :
       {std::pair<const char*, std::vector<std::string>*>{"KWR28001.IDX", &snapshot.idEntries},
        {"HST28001.IDX", &snapshot.historyIdEntries}}) {
    const std::string bytes = Read(dir / name);
    // Keeps the five-character ID and the six-digit record number, 11 of the 13 bytes, and ignores
    // a partial entry at the end.
    for (std::size_t at = 0; at + 13 <= bytes.size(); at += 13)
      entries->push_back(bytes.substr(at, 11));
    // Sorted so that two snapshots compare equal when an index was merely reordered; duplicates
    // are kept and still count.
    std::sort(entries->begin(), entries->end());
  }
  return snapshot;
}

}  // namespace ft::test
