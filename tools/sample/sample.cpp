/*
 * Builds a made-up department on disk from a seed and a few options. MakeSampleDepartment checks
 * the options, clears what the folder held, then writes the control record, the fire fighters, the
 * custom titles, the indexes and the counters, and last copies the set under the history names if
 * asked. One Draw is passed by reference through the steps, so the order of the calls on it
 * decides what a seed gives. Master number i + 1 ties the files together: the detail, summary,
 * rates and index entries of a fire fighter are all placed by it or carry it.
 */
#include "tools/sample/sample.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/detail_fields.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/name_directory.h"
#include "records/rates.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The generator's own draws from mt19937, whose output is the same on every
// platform, so that the same seed gives the same bytes everywhere.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // A whole number 0..n-1.
  std::uint32_t Below(std::uint32_t n) {
    // Takes one engine value for each call, except for n = 0, which takes none. An added, dropped
    // or moved call therefore changes what the later draws give for the same seed.
    return n == 0 ? 0 : static_cast<std::uint32_t>(engine_() % n);
  }
  // Below gives 0 to 99, so 30 is true for the 30 values 0 to 29, 0 is never true and 100 always
  // is.
  bool Chance(std::uint32_t percent) { return Below(100) < percent; }
  template <std::size_t N>
  const char* Pick(const std::array<const char*, N>& list) {
    return list[Below(static_cast<std::uint32_t>(N))];
  }

 private:
  std::mt19937 engine_;
};

constexpr std::array<const char*, 48> Surnames = {
    "ADAMS",    "ALLEN",    "BAKER",   "BELL",   "BROOKS", "BROWN",   "CAMPBELL", "CARTER",
    "CLARK",    "COLLINS",  "COOK",    "COOPER", "DAVIS",  "EDWARDS", "EVANS",    "FISHER",
    "FOSTER",   "GARCIA",   "GRAY",    "GREEN",  "HALL",   "HARRIS",  "HILL",     "HUGHES",
    "JACKSON",  "JOHNSON",  "JONES",   "KELLY",  "KING",   "LEE",     "LEWIS",    "MARTIN",
    "MILLER",   "MITCHELL", "MOORE",   "MORGAN", "MURPHY", "NELSON",  "O'BRIEN",  "PARKER",
    "PHILLIPS", "REED",     "ROBERTS", "ROGERS", "SMITH",  "TAYLOR",  "WALKER",   "YOUNG"};
constexpr std::array<const char*, 40> FirstNames = {
    "ALAN",    "ANN",    "BETTY",  "BRIAN",   "CAROL",  "CHRIS",   "DANIEL", "DAVID",
    "DONNA",   "EDWARD", "FRANK",  "GARY",    "GEORGE", "HELEN",   "JAMES",  "JANET",
    "JOHN",    "JOSE",   "KAREN",  "KEVIN",   "LARRY",  "LINDA",   "MARK",   "MARY",
    "MICHAEL", "NANCY",  "PAUL",   "PETER",   "RAY",    "RICHARD", "ROBERT", "RUTH",
    "SCOTT",   "SUSAN",  "THOMAS", "TIMOTHY", "TONY",   "WALTER",  "WAYNE",  "WILLIAM"};
constexpr std::array<const char*, 12> Streets = {"OAK ST",   "MAPLE AVE", "ELM ST",     "PINE RD",
                                                 "CEDAR LN", "MAIN ST",   "PARK AVE",   "LAKE DR",
                                                 "RIVER RD", "HILL ST",   "FOREST AVE", "MILL RD"};
constexpr std::array<const char*, 6> Cities = {"SPRINGFIELD", "RIVERTON",   "LAKEVIEW",
                                               "FAIRVIEW",    "GREENVILLE", "MILLBROOK"};
// FIREFIGHTER stands twice so that Pick gives it two times in six, the other ranks once.
constexpr std::array<const char*, 6> Ranks = {"FIREFIGHTER", "FIREFIGHTER", "ENGINEER",
                                              "LIEUTENANT",  "CAPTAIN",     "BATTALION CHIEF"};
constexpr std::array<const char*, 4> Shifts = {"A", "B", "C", "D"};
constexpr std::array<const char*, 6> Remarks = {"TRANSFERRED FROM STATION 3", "ON LIGHT DUTY",
                                                "CERTIFIED INSTRUCTOR",       "PARAMEDIC",
                                                "HAZMAT TECHNICIAN",          "DIVE TEAM"};
constexpr std::array<const char*, 5> TimeLostNotes = {"2 DAYS SICK", "1 DAY INJURY", "3 DAYS LEAVE",
                                                      "4 HRS SICK", "1 WEEK INJURY"};

constexpr std::array<const char*, 8> AchievementTitles = {"EMT",    "HAZMAT",  "PUMP OPR", "AERIAL",
                                                          "RESCUE", "OFFICER", "INSTRUCT", "DIVER"};
constexpr std::array<const char*, 28> CategoryTitles = {
    "FIRE", "EMS",  "HAZM", "RESC", "PUMP", "LADD", "VENT", "HOSE", "SCBA", "SRCH",
    "EXTR", "WATR", "ROPE", "CONF", "DRIV", "CPR",  "DEFB", "TRMA", "MEDL", "PREV",
    "INSP", "INVS", "COMM", "INCD", "SAFE", "PHYS", "ADMN", "MISC"};

// Used both for writing the titles and for their counter, so the two agree.
constexpr int CustomRecords = 10;

// A date as six digits MMDDYY.
std::string Date(Draw& draw) {
  // Days stop at 28 so that the date exists in any month, and years run from 70 to 94. Month 3,
  // day 7 and year 85 give "030785".
  const std::uint32_t month = 1 + draw.Below(12), day = 1 + draw.Below(28),
                      year = 70 + draw.Below(25);
  return ZeroFill(static_cast<float>(month), 2) + ZeroFill(static_cast<float>(day), 2) +
         ZeroFill(static_cast<float>(year), 2);
}

// A number of at most width digits: width 3 has limit 1000 and gives 0 to 999. The limit stops at
// 1000000 for wider fields, which keeps the value within the whole numbers a float holds exactly.
float Digits(Draw& draw, int width) {
  std::uint32_t limit = 1;
  for (int i = 0; i < width && limit < 1000000; ++i) limit *= 10;
  return static_cast<float>(draw.Below(limit));
}

MasterRecord MakeMaster(Draw& draw, int id, const std::string& name, bool deleted) {
  MasterRecord m;
  // Number fields are filled first because the lines below replace some of them with fitting
  // values. Moved behind them, this loop would overwrite the postal code and telephone again.
  // Fields count from 1 here, the number array from 0.
  for (int f = 1; f <= MasterFieldCount; ++f) {
    if (MasterFieldIsNumber(f))
      m.number[static_cast<std::size_t>(f - 1)] = Digits(draw, MasterFieldWidth(f));
  }
  m.SetIdNumber(static_cast<float>(id));
  m.SetFighterName(name);
  auto& t = m.text;
  t[2] = std::to_string(100 + draw.Below(9900)) + " " + draw.Pick(Streets);
  t[3] = draw.Pick(Cities);
  t[4] = "IL";
  m.number[5] = static_cast<float>(62701 + draw.Below(60));  // postal code
  m.number[6] = 217;                                         // telephone
  m.number[7] = static_cast<float>(200 + draw.Below(800));
  m.number[8] = static_cast<float>(draw.Below(10000));
  t[12] = Date(draw);  // hired
  t[13] = draw.Pick(Ranks);
  t[17] = "ST" + std::to_string(1 + draw.Below(9));
  t[18] = draw.Pick(Shifts);
  t[19] = draw.Chance(30) ? "EMT" : "";
  t[20] = draw.Chance(50) ? "M" : "F";
  t[21] = draw.Chance(20) ? draw.Pick(Remarks) : "";
  // Six of these eight fields get a date or stay empty; 29 and 31 are passed over because they
  // hold a yes or no, set below.
  for (std::size_t f = 25; f <= 32; ++f) {
    if (f == 29 || f == 31) continue;
    t[f] = draw.Chance(40) ? Date(draw) : "";  // dates of achievement
  }
  t[29] = draw.Chance(50) ? "YES" : "NO";
  t[31] = draw.Chance(50) ? "Y" : "N";
  t[39] = " ";
  t[40] = draw.Chance(10) ? "R" : " ";
  t[41] = draw.Chance(10) ? draw.Pick(Remarks) : "";
  t[50] = " ";
  t[51] = "";
  t[52] = draw.Chance(15) ? "SEE TRAINING OFFICER" : "";
  t[54] = "";
  t[55] = "";
  t[56] = "";
  // A deleted fire fighter is only marked: its master, detail, summary, rates and index entries
  // are written like those of the others.
  t[57] = deleted ? "D" : " ";
  t[58] = "";
  t[59] = "";
  return m;
}

// Fast packing of a detail record: the same characters as PackDetailRecord.
void SetCell(std::string& record, int cell, int tenths) {
  // Three digits without a point, in tenths of an hour: 45 (4.5 hours) becomes "045". The record
  // must already reach past the cell, since its characters are replaced in place, and tenths must
  // be 0 to 999, as a fourth digit would be lost.
  const std::size_t at = CellField(cell).At();
  record[at] = static_cast<char>('0' + tenths / 100 % 10);
  record[at + 1] = static_cast<char>('0' + tenths / 10 % 10);
  record[at + 2] = static_cast<char>('0' + tenths % 10);
}

// The record starts with five digits of ID and two of code, followed by 168 cells of three zeros,
// 511 characters in all. activity is the chance in percent that it gets hours at all; otherwise
// the cells stay zero.
std::string DetailText(Draw& draw, int id, int code, int activity) {
  std::string record = ZeroFill(static_cast<float>(id), 5) + ZeroFill(static_cast<float>(code), 2);
  record.append(3 * 168, '0');
  // A few months with training, a few categories in each.
  if (draw.Chance(static_cast<std::uint32_t>(activity))) {
    const std::uint32_t entries = 1 + draw.Below(10);
    for (std::uint32_t e = 0; e < entries; ++e) {
      // The same cell may be drawn twice. The later hours then replace the earlier ones, so
      // entries is the most cells that can be filled, not the exact number.
      const int cell = 1 + static_cast<int>(draw.Below(168));
      SetCell(record, cell, 5 * static_cast<int>(1 + draw.Below(16)));  // 0.5 .. 8.0 hours
    }
  }
  return record;
}

// Splits a record's text into the pieces its kind is written in, one after the other by their
// widths. The text should be as long as the widths together: a shorter one gives short pieces or
// makes substr throw, and what lies behind the last width is dropped.
RecordTexts Cut(const std::string& text, const RecordKind& kind) {
  RecordTexts texts;
  std::size_t at = 0;
  for (int width : kind.chunks) {
    texts.chunks.push_back(text.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  return texts;
}

// Rates are reckoned in whole ten-thousandths and divided only here, so steps and rounding are
// done without float error: 85000 becomes 8.5.
float Rate(std::uint32_t tenThousandths) { return static_cast<float>(tenThousandths) / 10000.0f; }

PayRateRecord MakeRates(Draw& draw, int id) {
  PayRateRecord r;
  r.IdNumber = static_cast<float>(id);
  // Whole ten-thousandths from 8.0000 to 30.9999; a raise in some month.
  std::uint32_t prior = 80000 + draw.Below(230000);
  // 2500 is a quarter, so 123456 becomes 122500 (12.25). The lowest rate, 80000, is itself a
  // multiple of 2500, so rounding down cannot go below it.
  if (draw.Chance(50)) prior -= prior % 2500;  // many rates are whole quarters
  // The current year starts above the prior one, by 0.50 in half of the cases and by 0.25 to
  // 0.7499 in the others.
  const std::uint32_t current = prior + (draw.Chance(50) ? 5000 : 2500 + draw.Below(5000));
  // Without a raise this equals current, and the month drawn next then makes no difference to the
  // rates.
  const std::uint32_t raise = current + (draw.Chance(30) ? 5000 + draw.Below(10000) : 0);
  const std::uint32_t raiseMonth = draw.Below(12);
  for (std::uint32_t m = 0; m < 12; ++m) {
    r.PriorRate[m] = Rate(prior);
    // Months count from 0 here: raiseMonth 0 gives the raised rate for the whole year, 11 for
    // December alone. The prior year keeps one rate throughout.
    r.CurrentRate[m] = Rate(m >= raiseMonth ? raise : current);
  }
  r.TimeLost = draw.Chance(15) ? draw.Pick(TimeLostNotes) : "";
  return r;
}

// Compared with the start of a name, upper case as written, whatever follows: a copy such as
// "KWR28001.BAK" counts as a department file too.
constexpr std::array<std::string_view, 3> DepartmentPrefixes = {"KWR28", "HST28", "EOD"};

// What the runs of a department leave beside its sets: the name directory,
// the purge's index copies, the hand-off files and the replacement journal.
constexpr std::array<std::string_view, 10> WorkFiles = {
    NameDirectoryFile,  PurgeIdIndexFile,         PurgeNameIndexFile, SortRequestFile,
    HeaderRecordFile,   ReportDateFile,           WorkDetailFile,     DriveHandOffFile,
    ReplaceJournalFile, ReplaceJournalScratchFile};

bool IsDepartmentFile(std::string_view name) {
  for (std::string_view prefix : DepartmentPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// Removes the department that dir holds, if any.
void RemoveDepartment(const std::filesystem::path& dir) {
  for (const std::string& name : DepartmentFilesIn(dir)) RemoveFile(dir / name);
  // DepartmentFilesIn goes by the prefixes alone, so the work files are gone through by name as
  // well, whether or not they carry one.
  for (std::string_view name : WorkFiles) RemoveFile(dir / name);
}

}  // namespace

// Decides both whether a folder counts as holding a department and what is removed from it, so a
// change to the prefixes changes both. Sorting makes the order independent of the one FileNamesIn
// gives.
std::vector<std::string> DepartmentFilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names = FileNamesIn(dir);
  std::erase_if(names, [](const std::string& name) { return !IsDepartmentFile(name); });
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The control record: the sample titles and two evaluation months.
void WriteSampleControl(const std::filesystem::path& dir) {
  ControlRecord control;
  for (std::size_t i = 0; i < 8; ++i) control.AchievementTitle[i] = AchievementTitles[i];
  for (std::size_t k = 0; k < 28; ++k) control.CategoryTitle[k] = CategoryTitles[k];
  // The month's digits and its abbreviation are given separately and must name the same month.
  control.McsMonth[0] = {"03", MonthAbbreviation(3)};
  control.McsMonth[1] = {"09", MonthAbbreviation(9)};
  RecordFile file = RecordFile::Open(dir / CurrentSet.control, ControlKind.length);
  WriteRecordAt(file, ControlKind, 1, PackControlRecord(control));
  file.Close();
}

// Unique IDs in master order: a shuffle of 1..99999, the first n of it.
std::vector<int> DrawIds(Draw& draw, std::size_t n) {
  // Only the first n places are shuffled: step i swaps in one of the IDs from place i to the end,
  // so an ID already taken cannot come again. n must not exceed 99999. The masters thus do not
  // stand in ID order, and the ID index has to be sorted.
  std::vector<int> ids(99999);
  for (int i = 0; i < 99999; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  for (std::size_t i = 0; i < n; ++i) {
    // j may be i itself, which leaves the ID where it is; without that choice the draw would not
    // be even.
    const std::size_t j = i + draw.Below(static_cast<std::uint32_t>(ids.size() - i));
    std::swap(ids[i], ids[j]);
  }
  ids.resize(n);
  return ids;
}

// The deleted marks of n masters: count of them, drawn.
std::vector<bool> DrawDeletedMarks(Draw& draw, std::size_t n, int count) {
  std::vector<bool> deleted(n, false);
  // A master drawn again is passed over and not counted, so exactly count different ones are
  // marked. With count above n the loop would never end; MakeSampleDepartment refuses such options
  // beforehand.
  for (int marked = 0; marked < count;) {
    const std::size_t i = draw.Below(static_cast<std::uint32_t>(n));
    if (!deleted[i]) {
      deleted[i] = true;
      ++marked;
    }
  }
  return deleted;
}

// Twelve detail records of master record: per level current 1-14, current
// 15-28, prior 1-14, prior 15-28; the prior copies carry the code + 2.
// Returns the hours total of each record.
std::array<int, 12> WriteDetailGroup(RecordFile& detail, Draw& draw, int id, std::int64_t record) {
  std::array<int, 12> totals{};
  for (int r = 0; r < 12; ++r) {
    // Four records a level: r 0 to 3 are level 0, 4 to 7 level 1, 8 to 11 level 2. Higher levels
    // get hours less often, 70, 40 and 15 percent of the records.
    const int level = r / 4;
    const int activity = level == 0 ? 70 : level == 1 ? 40 : 15;
    const std::string text = DetailText(draw, id, r + 1, activity);
    // The total is added up from the finished text, not while drawing, because a cell drawn twice
    // holds only its last hours. The sum is in tenths: "045" adds 45.
    for (int k = 1; k <= DetailCells; ++k) {
      const std::size_t at = CellField(k).At();
      totals[static_cast<std::size_t>(r)] +=
          (text[at] - '0') * 100 + (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
    }
    WriteRecordAt(detail, DetailKind, DetailGroupStart(record) + r, Cut(text, DetailKind));
  }
  return totals;
}

// The entries of both indexes, one per master, in master order.
struct IndexEntries {
  // Packed entries, ready to write. They are gathered in memory because they can be put in key
  // order only once the last master is known.
  std::vector<std::string> id;
  std::vector<std::string> name;
};

// The masters with their detail, summary and pay-rate records, one fire
// fighter at a time.
IndexEntries WriteFireFighters(const std::filesystem::path& dir, Draw& draw,
                               const std::vector<int>& ids, const std::vector<bool>& deleted) {
  const FileSet& set = CurrentSet;
  IndexEntries entries;
  entries.id.reserve(ids.size());
  entries.name.reserve(ids.size());
  // The four files stay open together, so that each fire fighter is written to all of them in one
  // pass and the totals need not be read back.
  RecordFile masters = RecordFile::Open(dir / set.master, MasterKind.length);
  RecordFile detail = RecordFile::Open(dir / set.detail, DetailKind.length);
  RecordFile summary = RecordFile::Open(dir / set.summary, SummaryKind.length);
  RecordFile rates = RecordFile::Open(dir / set.rates, RatesKind.length);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    // Records count from 1, the vectors from 0. This number is also what the index entries point
    // to, so it must be the place the master is written at.
    const auto record = static_cast<std::int64_t>(i + 1);
    // The longest surname (8), first name (7) and an initial with its blank give 18 characters
    // with the blank between the names, within the 20 of a name.
    std::string name = std::string(draw.Pick(Surnames)) + " " + draw.Pick(FirstNames);
    if (draw.Chance(30)) name += std::string(" ") + static_cast<char>('A' + draw.Below(26));
    const MasterRecord master = MakeMaster(draw, id, name, deleted[i]);
    WriteRecordAt(masters, MasterKind, record, PackMaster(master));
    entries.id.push_back(
        PackIdIndexEntry({IdKey(static_cast<float>(id)), static_cast<int>(record)}));
    // The name is taken back from the master record, so the index carries the name as the master
    // gives it.
    entries.name.push_back(PackNameIndexEntry(
        {master.FighterName(), IdKey(static_cast<float>(id)), static_cast<int>(record)}));

    // The details go before the summary because their totals are its content.
    const std::array<int, 12> totals = WriteDetailGroup(detail, draw, id, record);

    // The summary: the ID and the hours totals of each record, carried as a block.
    std::string text = ZeroFill(static_cast<float>(id), 5);
    // Five digits of ID and twelve totals of six digits make 77 characters; blanks fill the rest
    // up to 215. A record has at most ten entries of 80 tenths, so a total is at most 800 and
    // fits.
    for (int total : totals) text += ZeroFill(static_cast<float>(total), 6);
    WriteRecordAt(summary, SummaryKind, record, {{PadText(text, 215)}});

    WriteRecordAt(rates, RatesKind, record, PackRates(MakeRates(draw, id)));
  }
  masters.Close();
  detail.Close();
  summary.Close();
  rates.Close();
  return entries;
}

// A record is its number in three digits, a blank and the title, filled up to 210 characters:
// record 1 starts "001 CUSTOM TITLE 01".
void WriteCustomTitles(const std::filesystem::path& dir) {
  RecordFile custom = RecordFile::Open(dir / CurrentSet.custom, CustomKind.length);
  for (int r = 1; r <= CustomRecords; ++r) {
    const std::string title = "CUSTOM TITLE " + ZeroFill(static_cast<float>(r), 2);
    WriteRecordAt(custom, CustomKind, r,
                  {{PadText(ZeroFill(static_cast<float>(r), 3) + " " + title, 210)}});
  }
  custom.Close();
}

// Both indexes as the sort leaves them, and the name directory.
void WriteIndexes(const std::filesystem::path& dir, IndexEntries entries) {
  // Whole entries are compared as text. Fire fighters who share a name are therefore ordered by
  // what follows it in the entry, and the result does not depend on the order they were made in.
  std::sort(entries.id.begin(), entries.id.end());
  std::sort(entries.name.begin(), entries.name.end());
  RecordFile idIndex = RecordFile::Open(dir / CurrentSet.idIndex, IdIndexKind.length);
  for (std::size_t i = 0; i < entries.id.size(); ++i) {
    WriteRecordAt(idIndex, IdIndexKind, static_cast<std::int64_t>(i + 1), {{entries.id[i]}});
  }
  idIndex.Close();
  RecordFile nameIndex = RecordFile::Open(dir / CurrentSet.nameIndex, NameIndexKind.length);
  for (std::size_t i = 0; i < entries.name.size(); ++i) {
    WriteRecordAt(nameIndex, NameIndexKind, static_cast<std::int64_t>(i + 1), {{entries.name[i]}});
  }
  RecordFile directory = RecordFile::Open(dir / NameDirectoryFile, NameDirectoryKind.length);
  // The directory is built from the name index file itself, so that file must be complete and
  // still open here; it is closed last for that reason.
  WriteNameDirectory(directory, BuildNameDirectory(nameIndex));
  directory.Close();
  nameIndex.Close();
}

// The counters of n fire fighters and the custom titles.
void WriteSampleCounters(const std::filesystem::path& dir, std::size_t n) {
  // The counters must equal the records written: n for masters, summaries and rates, twelve times
  // n for details. The most, 12 * 32767 = 393204, is still exact in a float.
  EndOfDataCounters counters;
  counters.counter[MasterCounter] = static_cast<float>(n);
  counters.counter[DetailCounter] = static_cast<float>(12 * n);
  counters.counter[SummaryCounter] = static_cast<float>(n);
  counters.counter[CustomCounter] = CustomRecords;
  counters.counter[RatesCounter] = static_cast<float>(n);
  RecordFile file = RecordFile::Open(dir / CurrentSet.counters, CountersKind.length);
  WriteCounters(file, counters);
  file.Close();
}

}  // namespace

void MakeSampleDepartment(const std::filesystem::path& dir, const SampleOptions& options) {
  // Both checks come before the folder is touched, so options out of range throw while an old
  // department is still there.
  if (options.fighters < 1 || options.fighters > 32767) {
    throw std::invalid_argument("the number of fire fighters must be 1 to 32767");
  }
  if (options.deleted < 0 || options.deleted > options.fighters) {
    throw std::invalid_argument(
        "the number of deleted masters must be 0 to the number of fire fighters");
  }
  MakeFolder(dir);
  // Nothing of an old department may act on the new one at the next start:
  // a replacement journal would rename old copies over the new files, a sort
  // request would resume its phase, an old history set would be reported on
  // as if it were the new department's.
  RemoveDepartment(dir);
  const FileSet& set = CurrentSet;
  const std::size_t n = static_cast<std::size_t>(options.fighters);
  // Seeded once and shared by the steps below. IDs, deleted marks and fire fighters must be drawn
  // in this order, or the same seed gives another department.
  Draw draw(options.seed);

  WriteSampleControl(dir);
  const std::vector<int> ids = DrawIds(draw, n);
  const std::vector<bool> deleted = DrawDeletedMarks(draw, n, options.deleted);
  IndexEntries entries = WriteFireFighters(dir, draw, ids, deleted);
  WriteCustomTitles(dir);
  // Comes after the fire fighters because their entries are its input; they are handed over here
  // and not used again.
  WriteIndexes(dir, std::move(entries));
  WriteSampleCounters(dir, n);

  // Comes last because it copies finished, closed files. The history set thus has the same fire
  // fighters and hours as the current one.
  if (options.history) {
    // A year-end writes the current set to the history diskettes and the
    // history restore brings it back byte for byte under the history names.
    const FileSet& history = HistorySet;
    // Each file of the current set is paired with its history name. The name directory is not
    // among them, so it exists for the current set alone.
    const std::pair<std::string_view, std::string_view> copies[] = {
        {set.control, history.control},  {set.master, history.master},
        {set.idIndex, history.idIndex},  {set.nameIndex, history.nameIndex},
        {set.detail, history.detail},    {set.summary, history.summary},
        {set.custom, history.custom},    {set.rates, history.rates},
        {set.counters, history.counters}};
    for (const auto& [from, to] : copies) CopyFile(dir / from, dir / to);
  }
}

}  // namespace ft
