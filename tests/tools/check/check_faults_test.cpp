// Damaged departments, one kind of fault at a time: each gives exactly the
// lines that name it, status 1, and no file changed.
#include <gtest/gtest.h>

#include <functional>

#include "records/format.h"
#include "tests/tools/check/check_support.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::BytesAt;
using test::Check;
using test::MasterId;
using test::Poke;
using Lines = std::vector<std::string>;
using Path = std::filesystem::path;

// Must equal the number of fighters in MakeDepartment: it bounds the walks over index entries and
// names the last one.
constexpr std::size_t Masters = 40;

// The sample every case starts from: both sets, a few masters deleted.
void MakeDepartment(const Path& dir) {
  // Deleted masters keep their records and index entries, so the files still count 40. The history
  // set is needed by the cases that damage HST files.
  MakeSampleDepartment(dir, {.fighters = 40, .deleted = 3, .seed = 3, .history = true});
}

// Entry p of an index: its master's record number, and its key shown.
std::size_t EntryMaster(const Path& index, std::size_t length, std::size_t p) {
  // Entries count from 1. An ID entry of 13 bytes has its master number behind a 5-byte ID; a name
  // entry of 33 bytes has it behind a 20-byte name and a 5-byte ID. For entry 5 of the ID index
  // this gives 4 * 13 + 5 = 57.
  const std::size_t at = (p - 1) * length + (length == 13 ? 5 : 25);
  // Reads the six digits as decimal in spite of leading zeros: "000041" gives 41.
  return static_cast<std::size_t>(std::stoul(BytesAt(index, at, 6)));
}
std::string IdOfEntry(const Path& index, std::size_t length, std::size_t p) {
  // The ID leads a 13-byte entry but follows the 20 bytes of name in a 33-byte one.
  const std::size_t at = (p - 1) * length + (length == 13 ? 0 : 20);
  // Going through a number drops the padding, so a key of "  305" is shown as "ID 305", as the
  // check's lines show it.
  return "ID " + NumberToText(NumberFromText(BytesAt(index, at, 5)));
}
// "SMITH JOHN" (ID 305) for name-index entry p.
std::string NameEntry(const Path& index, std::size_t p) {
  std::string name = BytesAt(index, (p - 1) * 33, 20);
  // Cuts the blanks that pad the name. For a name all blank, find_last_not_of gives npos, npos + 1
  // is 0 and the whole string goes.
  name.erase(name.find_last_not_of(' ') + 1);
  return "\"" + name + "\" (" + IdOfEntry(index, 33, p) + ")";
}
std::string MasterName(const Path& dir, std::size_t n) {
  // Masters count from 1 and are 510 bytes long, with the name in the 20 bytes behind the 5-byte
  // ID. Master 3's name starts at 2 * 510 + 5 = 1025.
  std::string name = BytesAt(dir / "KWR28001.DAT", (n - 1) * 510 + 5, 20);
  name.erase(name.find_last_not_of(' ') + 1);
  return "\"" + name + "\"";
}
// Two neighbouring name-index entries whose names begin with the same
// character: swapping them leaves the name directory as it is.
std::size_t SameFirstCharacter(const Path& index) {
  // Stops at Masters - 1, so that entry p + 1 exists for the caller to swap with.
  for (std::size_t p = 1; p < Masters; ++p) {
    if (BytesAt(index, (p - 1) * 33, 1) == BytesAt(index, p * 33, 1)) return p;
  }
  // Marks the test as failed but does not end it, so a valid entry number must still be returned.
  ADD_FAILURE() << "no two neighbouring names begin alike";
  return 1;
}
// The name directory's entry (0..93) for character c, as the sample writes it.
std::size_t DirectoryEntry(char c) { return static_cast<std::size_t>(c - ' '); }

// One way to damage a department. The expected lines are made by the damage itself, since many of
// them quote IDs, names and record numbers that must be read from the files made for that case.
struct Case {
  const char* what;
  // Damages the department and gives the lines that must come.
  std::function<Lines(const Path&)> damage;
  // Put before the folder on the command line; empty means a run without --set.
  std::vector<std::string> options = {};
  // The lines must be all there is; otherwise among them.
  bool exact = true;
};

// The lines of a case stand in the order the check prints them, because exact cases compare the
// whole list. Where a damage would also upset a counter, the case either sets the counter to match
// or expects its line too.
const Case Cases[] = {
    // A file as a whole.
    {"a file missing",
     [](const Path& d) {
       // Counter 3 still says 40, but a missing file gives just the line that it is missing and no
       // comparison with its counter.
       std::filesystem::remove(d / "KWR28003.DAT");
       return Lines{"KWR28003.DAT: missing"};
     }},
    {"a folder in place of a file",
     [](const Path& d) {
       std::filesystem::remove(d / "KWR28004.DAT");
       std::filesystem::create_directory(d / "KWR28004.DAT");
       return Lines{"KWR28004.DAT: not a plain file"};
     }},
    {"not a whole number of records",
     [](const Path& d) {
       // 40 entries of 33 bytes are 1320, and 7 more make 1327. The 40 whole records still agree
       // with counter 1, so no second line comes.
       test::Append(d / "KWR28001.ADX", "ABCDEFG");
       return Lines{
           "KWR28001.ADX: 1327 bytes, not a whole number of 33-byte records (40 records and 7 "
           "bytes)"};
     }},
    {"the name directory missing",
     [](const Path& d) {
       std::filesystem::remove(d / "ALF28001.DAT");
       return Lines{"ALF28001.DAT: missing"};
     }},
    {"the name directory empty",
     [](const Path& d) {
       test::WriteFileBytes(d / "ALF28001.DAT", "");
       return Lines{"ALF28001.DAT: record 1 is missing: the file holds no name directory"};
     }},
    {"no control record in the history set",
     [](const Path& d) {
       test::WriteFileBytes(d / "HST28000.DAT", "");
       return Lines{"HST28000.DAT: record 1 is missing: the file holds no control record"};
     }},
    {"no counters in the history set",
     [](const Path& d) {
       test::WriteFileBytes(d / "EODH28.DAT", "");
       return Lines{"EODH28.DAT: record 1 is missing: the file holds no end-of-data counters"};
     }},
    {"a missing history file, the history set alone",
     [](const Path& d) {
       std::filesystem::remove(d / "HST28001.IDX");
       return Lines{"HST28001.IDX: missing"};
     },
     {"--set", "history"}},
    {"a history set in part",
     [](const Path& d) {
       // HST28001.DAT is left standing, so the set counts as present in part and each lost file
       // gets its own line. With that file gone too, one line would stand for the whole set.
       for (const char* name : {"HST28000.DAT", "HST28001.IDX", "HST28001.ADX", "HST28002.DAT",
                                "HST28003.DAT", "HST28004.DAT", "HST28005.DAT", "EODH28.DAT"}) {
         std::filesystem::remove(d / name);
       }
       return Lines{"HST28000.DAT: missing", "HST28001.IDX: missing", "HST28001.ADX: missing",
                    "HST28002.DAT: missing", "HST28003.DAT: missing", "HST28004.DAT: missing",
                    "HST28005.DAT: missing", "EODH28.DAT: missing"};
     }},

    // The counters.
    {"a counter that does not match its file",
     [](const Path& d) {
       // Counter 4 belongs to a file whose length does not depend on the number of masters, so the
       // counter's line stands alone.
       test::SetCounter(d / "EOD28.DAT", 4, 11);
       return Lines{"EOD28.DAT: record 1: counter 4 is 11, but KWR28004.DAT holds 10 records"};
     }},
    {"counter 1 against the masters and both indexes",
     [](const Path& d) {
       // Counter 1 covers the master file and both indexes, so one wrong value gives three lines.
       test::SetCounter(d / "EODH28.DAT", 1, 39);
       return Lines{"EODH28.DAT: record 1: counter 1 is 39, but HST28001.DAT holds 40 records",
                    "EODH28.DAT: record 1: counter 1 is 39, but HST28001.IDX holds 40 records",
                    "EODH28.DAT: record 1: counter 1 is 39, but HST28001.ADX holds 40 records"};
     }},
    {"a counter that is not a whole number",
     [](const Path& d) {
       // Each counter is a 4-byte float, which puts counter 2 at bytes 5-8 and counter 5 at bytes
       // 17-20. A value that cannot be a count is reported as such and not also compared with its
       // file.
       test::SetCounter(d / "EOD28.DAT", 2, 12.5f);
       test::SetCounter(d / "EOD28.DAT", 5, -40);
       return Lines{
           "EOD28.DAT: record 1: counter 2 (bytes 5-8) holds 12.5, not a number of records (a "
           "whole number, 0 or more)",
           "EOD28.DAT: record 1: counter 5 (bytes 17-20) holds -40, not a number of records (a "
           "whole number, 0 or more)"};
     }},

    // The files parallel to the masters.
    {"a detail file not twelve records per master",
     [](const Path& d) {
       // Takes off one detail record of 515 bytes. Setting counter 2 to 479 keeps it in step with
       // the file, so that only the comparison with 40 * 12 = 480 fails.
       test::CutEnd(d / "KWR28002.DAT", 515);
       test::SetCounter(d / "EOD28.DAT", 2, 479);
       return Lines{
           "KWR28002.DAT: 479 records, not twelve per master: KWR28001.DAT holds 40 masters, who "
           "own 480"};
     }},
    {"two detail groups swapped",
     [](const Path& d) {
       // Master n owns detail records 12 * (n - 1) + 1 to 12 * n, so these are the groups of
       // masters 2 and 3. Neighbouring records with the same wrong ID are told as one range.
       test::SwapRecords(d / "KWR28002.DAT", 515, 13, 25, 12);
       const Path m = d / "KWR28001.DAT";
       return Lines{"KWR28002.DAT: records 13-24: hold " + MasterId(m, 3) + ", but master 2 has " +
                        MasterId(m, 2),
                    "KWR28002.DAT: records 25-36: hold " + MasterId(m, 2) + ", but master 3 has " +
                        MasterId(m, 3)};
     }},
    {"one detail record of another master",
     [](const Path& d) {
       const Path m = d / "KWR28001.DAT";
       // Byte 29 * 515 starts record 30, which lies in master 3's group of 25 to 36. Byte 4 * 510
       // starts master 5, whose ID is copied there.
       Poke(d / "KWR28002.DAT", 29 * 515, BytesAt(m, 4 * 510, 5));
       return Lines{"KWR28002.DAT: record 30: holds " + MasterId(m, 5) + ", but master 3 has " +
                    MasterId(m, 3)};
     }},
    {"two pay-rate records swapped",
     [](const Path& d) {
       // Pay-rate record n belongs to master n, so swapping two of them makes both wrong. It is
       // done in the history set, whose masters must then be the ones compared.
       test::SwapRecords(d / "HST28005.DAT", 200, 4, 5);
       const Path m = d / "HST28001.DAT";
       return Lines{"HST28005.DAT: record 4: holds " + MasterId(m, 5) + ", but master 4 has " +
                        MasterId(m, 4),
                    "HST28005.DAT: record 5: holds " + MasterId(m, 4) + ", but master 5 has " +
                        MasterId(m, 5)};
     }},
    {"a summary record too many",
     [](const Path& d) {
       test::Append(d / "KWR28003.DAT", std::string(220, ' '));
       // The counter is raised along with the file, so the only thing left to report is one
       // summary record more than there are masters.
       test::SetCounter(d / "EOD28.DAT", 3, 41);
       return Lines{
           "KWR28003.DAT: 41 records, but KWR28001.DAT holds 40 masters (one summary record "
           "each)"};
     }},
    {"a pay-rate record too few",
     [](const Path& d) {
       // Here counter 5 stays at 40, so the lost record shows twice: against the counter and
       // against the masters.
       test::CutEnd(d / "KWR28005.DAT", 200);
       return Lines{
           "EOD28.DAT: record 1: counter 5 is 40, but KWR28005.DAT holds 39 records",
           "KWR28005.DAT: 39 records, but KWR28001.DAT holds 40 masters (one pay-rate record "
           "each)"};
     }},

    // The indexes.
    {"ID index entries out of order",
     [](const Path& d) {
       const Path x = d / "KWR28001.IDX";
       // Swaps whole entries, so each key still points at its own master and only the order is
       // wrong. The expected line reads the file after the swap.
       test::SwapRecords(x, 13, 3, 4);
       return Lines{"KWR28001.IDX: record 4: " + IdOfEntry(x, 13, 4) + " comes after " +
                    IdOfEntry(x, 13, 3) + " of record 3"};
     }},
    {"name index entries out of order",
     [](const Path& d) {
       const Path x = d / "KWR28001.ADX";
       const std::size_t p = SameFirstCharacter(x);
       test::SwapRecords(x, 33, p, p + 1);
       return Lines{"KWR28001.ADX: record " + std::to_string(p + 1) + ": " + NameEntry(x, p + 1) +
                    " comes after " + NameEntry(x, p) + " of record " + std::to_string(p)};
     }},
    {"an entry beyond the master file",
     [](const Path& d) {
       const Path x = d / "KWR28001.IDX";
       // Must be read before the number is overwritten, since the master that loses its entry is
       // named in the second line.
       const std::size_t n = EntryMaster(x, 13, 5);
       // 41 is the first number beyond the 40 masters.
       Poke(x, 4 * 13 + 5, "000041");
       return Lines{
           "KWR28001.IDX: record 5: points at master 41 beyond the master file (40 "
           "records)",
           "KWR28001.IDX: no entry for master " + std::to_string(n) + " (" +
               MasterId(d / "KWR28001.DAT", n) + ")"};
     }},
    {"an entry at master 0",
     [](const Path& d) {
       const Path x = d / "KWR28001.ADX";
       const std::size_t n = EntryMaster(x, 33, 7);
       // Byte 6 * 33 + 25 is the master number of entry 7. Records count from 1, so 0 names no
       // master and entry 7's own master is left without an entry.
       Poke(x, 6 * 33 + 25, "000000");
       return Lines{
           "KWR28001.ADX: record 7: points at master 0, which is no record of the master "
           "file",
           "KWR28001.ADX: no entry for master " + std::to_string(n) + " (" + MasterName(d, n) +
               ", " + MasterId(d / "KWR28001.DAT", n) + ")"};
     }},
    {"an ID index entry at a master with another ID",
     [](const Path& d) {
       const Path x = d / "KWR28001.IDX";
       const std::size_t n = EntryMaster(x, 13, 5);
       const std::size_t other = EntryMaster(x, 13, 6);
       // Entry 5 keeps its key but now points at entry 6's master. The entry is reported for the
       // wrong ID and does not count as one for its own master, which gives the second line.
       Poke(x, 4 * 13 + 5, ZeroFill(static_cast<float>(other), 6));
       const Path m = d / "KWR28001.DAT";
       return Lines{
           "KWR28001.IDX: record 5: " + MasterId(m, n) + " points at master " +
               std::to_string(other) + ", which is " + MasterId(m, other),
           "KWR28001.IDX: no entry for master " + std::to_string(n) + " (" + MasterId(m, n) + ")"};
     }},
    {"a name index entry at a master with another name",
     [](const Path& d) {
       const Path x = d / "KWR28001.ADX";
       const std::size_t n = EntryMaster(x, 33, 9);
       // The damage is done to the master and not to the index, so the entry still shows the old
       // name while MasterName reads the new one. Writing from byte 6 of the record spares the
       // first letter at byte 5.
       const std::string before = NameEntry(x, 9);
       // The first character stays, so that the name directory stays in step.
       Poke(d / "KWR28001.DAT", (n - 1) * 510 + 6, "ZZZ CHANGED        ");
       const std::string id = MasterId(d / "KWR28001.DAT", n);
       return Lines{"KWR28001.ADX: record 9: " + before + " points at master " + std::to_string(n) +
                        ", which is " + MasterName(d, n) + " (" + id + ")",
                    "KWR28001.ADX: no entry for master " + std::to_string(n) + " (" +
                        MasterName(d, n) + ", " + id + ")"};
     }},
    {"two entries at one master",
     [](const Path& d) {
       const Path x = d / "HST28001.IDX";
       const std::size_t lost = EntryMaster(x, 13, 6);
       // Copies entry 5 whole over entry 6, key and number together. The key therefore matches its
       // master, and what is reported is the second pointer and the master whose entry was
       // overwritten.
       Poke(x, 5 * 13, BytesAt(x, 4 * 13, 13));
       return Lines{"HST28001.IDX: record 6: points at master " +
                        std::to_string(EntryMaster(x, 13, 5)) + ", as record 5 does",
                    "HST28001.IDX: no entry for master " + std::to_string(lost) + " (" +
                        MasterId(d / "HST28001.DAT", lost) + ")"};
     }},
    {"an ID twice in the ID index",
     [](const Path& d) {
       const Path x = d / "KWR28001.IDX";
       const Path m = d / "KWR28001.DAT";
       const std::size_t n = EntryMaster(x, 13, 6);
       // Copies only the 5-byte key, so entry 6 still points at its own master. One change thus
       // gives three lines: a repeated ID, an ID that differs from the master's, and a master
       // without an entry.
       Poke(x, 5 * 13, BytesAt(x, 4 * 13, 5));
       const std::string id = IdOfEntry(x, 13, 5);
       return Lines{
           "KWR28001.IDX: record 6: " + id +
               " again, as in record 5: a search finds only one of them",
           "KWR28001.IDX: record 6: " + id + " points at master " + std::to_string(n) +
               ", which is " + MasterId(m, n),
           "KWR28001.IDX: no entry for master " + std::to_string(n) + " (" + MasterId(m, n) + ")"};
     }},
    {"a master missing from an index",
     [](const Path& d) {
       const Path x = d / "KWR28001.ADX";
       // Reads the last entry before the file is cut, as the master it points at can no longer be
       // found from the index afterwards.
       const std::size_t n = EntryMaster(x, 33, Masters);
       test::CutEnd(x, 33);
       return Lines{"EOD28.DAT: record 1: counter 1 is 40, but KWR28001.ADX holds 39 records",
                    "KWR28001.ADX: no entry for master " + std::to_string(n) + " (" +
                        MasterName(d, n) + ", " + MasterId(d / "KWR28001.DAT", n) + ")"};
     }},

    // The name directory.
    {"a directory entry that starts too late",
     [](const Path& d) {
       // The character that the first name begins with, so the right start for its directory entry
       // is record 1.
       const char c = BytesAt(d / "KWR28001.ADX", 0, 1)[0];
       const std::size_t i = DirectoryEntry(c);
       // A directory entry is 6 bytes, the character and five digits, so + 1 skips the character.
       // For "A" i is 65 - 32 = 33 and the digits start at byte 199, counted from 0; the line
       // counts entries from 1 and says 34.
       Poke(d / "ALF28001.DAT", 6 * i + 1, "00002");
       const std::string q = "\"" + std::string(1, c) + "\"";
       return Lines{"ALF28001.DAT: record 1: entry " + std::to_string(i + 1) + " (" + q +
                    ") starts at 2, but the names beginning with " + q +
                    " start at record 1 of KWR28001.ADX"};
     }},
    {"a directory entry 0 where names begin",
     [](const Path& d) {
       const char c = BytesAt(d / "KWR28001.ADX", 0, 1)[0];
       const std::size_t i = DirectoryEntry(c);
       Poke(d / "ALF28001.DAT", 6 * i + 1, "00000");
       const std::string q = "\"" + std::string(1, c) + "\"";
       return Lines{"ALF28001.DAT: record 1: entry " + std::to_string(i + 1) + " (" + q +
                    ") is 0, but the names beginning with " + q +
                    " start at record 1 of KWR28001.ADX"};
     }},
    {"a directory entry for a character no name begins with",
     [](const Path& d) {
       // "}" is 125 and the blank 32, so this is entry 93 counted from 0 and 94 in the line, the
       // last of the directory.
       Poke(d / "ALF28001.DAT", 6 * DirectoryEntry('}') + 1, "00005");
       return Lines{
           "ALF28001.DAT: record 1: entry 94 (\"}\") starts at 5, but no name of KWR28001.ADX "
           "begins with \"}\""};
     }},
    {"no directory entry for a character names begin with",
     [](const Path& d) {
       const char c = BytesAt(d / "KWR28001.ADX", 0, 1)[0];
       const std::size_t i = DirectoryEntry(c);
       // Overwrites just the character and leaves the start of 1 behind it, so the line about "~"
       // quotes that start. "~" comes after "}", the last character of the directory, and so
       // repeats no other entry.
       Poke(d / "ALF28001.DAT", 6 * i, "~");
       return Lines{"ALF28001.DAT: record 1: entry " + std::to_string(i + 1) +
                        " (\"~\") starts at 1, but no name of KWR28001.ADX begins with \"~\"",
                    "ALF28001.DAT: record 1: no entry for \"" + std::string(1, c) +
                        "\", with which the names from record 1 of KWR28001.ADX begin"};
     }},

    // Fields that do not hold their encoding.
    {"a zero-filled number with a letter in a master",
     [](const Path& d) {
       // The field holds a letter O behind the digit 1. Byte 510 + 292 counted from 0 is byte 293
       // of record 2 as the line counts it.
       Poke(d / "KWR28001.DAT", 510 + 292, "  1O  ");
       return Lines{
           "KWR28001.DAT: record 2: bytes 293-298 (field 43) hold \"  1O  \", not a zero-filled "
           "number"};
     }},
    {"a control character in a master's text",
     [](const Path& d) {
       const Path m = d / "KWR28001.DAT";
       Poke(m, 2 * 510 + 25, "\x01");
       // Field 3 is 30 bytes wide: the damaged byte is shown escaped and the other 29 are read
       // back from the file.
       const std::string shown = "\\x01" + BytesAt(m, 2 * 510 + 26, 29);
       return Lines{"KWR28001.DAT: record 3: bytes 26-55 (field 3) hold \"" + shown +
                    "\", not a padded text"};
     }},
    {"a rate with a zero behind its fraction, and a sign",
     [](const Path& d) {
       Poke(d / "KWR28005.DAT", 3 * 200 + 5, "0012.50");
       // A second bad rate in the same record, 13 fields of 7 bytes further on. The line quotes
       // the first bad field and only counts this one, as "1 more".
       Poke(d / "KWR28005.DAT", 3 * 200 + 5 + 7 * 13, "-012.25");
       return Lines{
           "KWR28005.DAT: record 4: bytes 6-12 (current rate of July) hold \"0012.50\", not a "
           "zero-filled number (and 1 more field of this record)"};
     }},
    {"zero bytes in the hours cells",
     [](const Path& d) {
       // Hours cells are 3 bytes wide and start at byte 8 of the record, so six zero bytes fill
       // cells 1 and 2. The first is quoted and the second counted.
       Poke(d / "KWR28002.DAT", 6 * 515 + 7, std::string(6, '\0'));
       return Lines{
           "KWR28002.DAT: record 7: bytes 8-10 (hours of July, cell 1) hold \"\\x00\\x00\\x00\", "
           "not a zero-filled number (and 1 more field of this record)"};
     }},
    {"an ID key with leading zeros",
     [](const Path& d) {
       // The first entry of an ID below 10000, which has blanks to fill.
       const Path x = d / "KWR28001.IDX";
       // The loop below moves p to the first key that starts with a blank, since only such a key
       // changes when it is filled with zeros.
       std::size_t p = 1;
       while (p < Masters && BytesAt(x, (p - 1) * 13, 1) != " ") ++p;
       // A key of "  305" becomes "00305", the same number in another form. The case is not exact,
       // so other lines may stand beside the one expected.
       const std::string zeros = ZeroFill(NumberFromText(BytesAt(x, (p - 1) * 13, 5)), 5);
       Poke(x, (p - 1) * 13, zeros);
       return Lines{"KWR28001.IDX: record " + std::to_string(p) + ": bytes 1-5 (ID key) hold \"" +
                    zeros + "\", not an ID right-aligned in blanks"};
     },
     {},
     false},
    {"a directory start in blanks",
     [](const Path& d) {
       // Two blanks in front and one behind the digits. The start of entry 1 takes bytes 2-6 of
       // the file, behind the entry's character.
       Poke(d / "ALF28001.DAT", 1, "  12 ");
       return Lines{
           "ALF28001.DAT: record 1: bytes 2-6 (start of entry 1) hold \"  12 \", not a "
           "zero-filled number"};
     }},
    {"a control character in a category title",
     [](const Path& d) {
       // Byte 64 counted from 0 is byte 65 of the record, where the 4 bytes of category title 1
       // begin.
       Poke(d / "KWR28000.DAT", 64, std::string(4, '\0'));
       return Lines{
           "KWR28000.DAT: record 1: bytes 65-68 (category title 1) hold "
           "\"\\x00\\x00\\x00\\x00\", not a padded text"};
     }},
    {"an MCS month beyond December",
     [](const Path& d) {
       // An MCS month is 5 bytes, two of number and three of abbreviation, so this one ends at
       // byte 186. "MAR" is a good abbreviation and the number 13 is what makes the field wrong.
       Poke(d / "HST28000.DAT", 181, "13MAR");
       return Lines{
           "HST28000.DAT: record 1: bytes 182-186 (MCS month 2) hold \"13MAR\", not a month "
           "number \"01\" to \"12\" with its abbreviation, nor a number and three blanks"};
     }},
};

TEST(CheckFaults, EachKindOfFaultGivesItsLinesAndStatusOne) {
  for (const Case& c : Cases) {
    test::TempDir dir;
    MakeDepartment(dir.path());
    // The damage must come before the snapshot: FolderBytes then holds the damaged files, and the
    // comparison at the end shows that the check neither repaired nor touched them.
    const Lines expected = c.damage(dir.path());
    const auto before = test::FolderBytes(dir.path());
    std::vector<std::string> args = c.options;
    args.push_back(dir.path().string());
    const test::CheckRun run = Check(args);
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.out << run.err;
    EXPECT_EQ(run.err, "") << c.what;
    if (c.exact) {
      // Compares the whole list, so an extra line, a lost one or a changed order fails the case.
      EXPECT_EQ(run.Lines(), expected) << c.what;
    } else {
      const Lines lines = run.Lines();
      for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << c.what << ": no line\n"
            << line << "\nin\n"
            << run.out;
      }
    }
    EXPECT_EQ(test::FolderBytes(dir.path()), before) << c.what;
  }
}

TEST(CheckFaults, ASetThatIsNotThereAtAll) {
  test::TempDir dir;
  // An empty folder gives one line for the whole set and not one for each file. The history set is
  // not mentioned, as none of it is there and it was not asked for.
  EXPECT_EQ(Check({dir.path().string()}).Lines(),
            Lines{"KWR28001.DAT: missing, and so is every other file of the current set"});
  // The same folder now gets a current set only, so asking for the history set by name must fail
  // while a run without --set must not.
  MakeSampleDepartment(dir.path(), {.fighters = 5});
  const test::CheckRun history = Check({"--set", "history", dir.path().string()});
  EXPECT_EQ(history.status, 1);
  EXPECT_EQ(history.Lines(),
            Lines{"HST28001.DAT: missing, and so is every other file of the history set"});
  // Without --set, a department before its first year-end is sound.
  EXPECT_EQ(Check({dir.path().string()}).status, 0);
}

TEST(CheckFaults, AWhollyDamagedFileGivesTwentyLinesOfAKindAndTheirCount) {
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 30});
  // Every hours cell of every detail record a letter; the IDs stay.
  std::string detail = test::ReadFileBytes(dir.path() / "KWR28002.DAT");
  // Thirty masters with twelve detail records each make the 360 records.
  for (std::size_t r = 0; r < 360; ++r) {
    // Bytes 7 to 510 counted from 0 are 504 bytes, or 168 cells of 3. One of them is quoted in the
    // record's line and the other 167 are counted. The ID in the first five bytes is spared, so no
    // line about the owner comes.
    for (std::size_t at = 7; at < 511; ++at) detail[r * 515 + at] = 'X';
  }
  test::WriteFileBytes(dir.path() / "KWR28002.DAT", detail);
  // And a control character in every name of the name index.
  std::string names = test::ReadFileBytes(dir.path() / "KWR28001.ADX");
  // Byte 19 is the last of the 20 name bytes. The first character stays, which keeps the name
  // directory in step.
  for (std::size_t p = 0; p < 30; ++p) names[p * 33 + 19] = '\t';
  test::WriteFileBytes(dir.path() / "KWR28001.ADX", names);

  const test::CheckRun run = Check({dir.path().string()});
  EXPECT_EQ(run.status, 1);
  const Lines lines = run.Lines();
  std::size_t detailLines = 0;
  std::size_t nameLines = 0;
  for (const std::string& line : lines) {
    // The word "record" in the prefix keeps the closing count, "KWR28002.DAT: 340 more lines", out
    // of the tally.
    if (line.starts_with("KWR28002.DAT: record ")) ++detailLines;
    if (line.starts_with("KWR28001.ADX: record ")) ++nameLines;
  }
  // Of the 360 bad records 20 get a line and the other 340 are told by the count looked for next.
  EXPECT_EQ(detailLines, 20u) << run.out;
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "KWR28002.DAT: 340 more lines of records with fields that do not hold their "
                      "encoding, after the 20 above"),
            lines.end())
      << run.out;
  EXPECT_EQ(lines[0],
            "KWR28002.DAT: record 1: bytes 8-10 (hours of July, cell 1) hold \"XXX\", "
            "not a zero-filled number (and 167 more fields of this record)");
  // The names: 20 lines of their encoding, then 20 that point at masters
  // with another name, 20 masters without an entry, and the three counts.
  EXPECT_EQ(nameLines, 40u) << run.out;
  // The sum is 84: 20 detail lines, 40 lines of name entries, 20 masters without an entry, and
  // four counts of what was left out, one for the detail file and three for the name index.
  EXPECT_EQ(lines.size(), 20u + 40u + 20u + 4u) << run.out;
}

}  // namespace
}  // namespace ft
