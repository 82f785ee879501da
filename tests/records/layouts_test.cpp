// Pack and unpack of every record layout: byte-exact round trips of records
// in their encodings, normalising of fields that are not.
#include <gtest/gtest.h>

#include <random>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/master.h"
#include "records/rates.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

// Strings the chunks together in order, so a field can be found by its offset in the record. It
// leaves out `tail`, so bytes behind the last chunk do not show in the result.
std::string Join(const RecordTexts& texts) {
  std::string s;
  for (const auto& t : texts.chunks) s += t;
  return s;
}

// Cuts a whole record into chunks of the widths its kind lists, the way the unpack routines take
// it. Bytes beyond the sum of the widths are dropped and `tail` stays unset, so a test that needs
// a tail sets it itself. The record must reach at least to the start of the last chunk, or
// `substr` throws.
RecordTexts Cut(const std::string& record, const RecordKind& kind) {
  RecordTexts texts;
  std::size_t at = 0;
  for (int w : kind.chunks) {
    texts.chunks.push_back(record.substr(at, static_cast<std::size_t>(w)));
    at += static_cast<std::size_t>(w);
  }
  return texts;
}

// A master with every field in its encoding: numbers as zero-filled digits,
// texts with letters, blanks and punctuation.
std::string EncodedMaster() {
  std::string record;
  for (int f = 1; f <= MasterFieldCount; ++f) {
    const int w = MasterFieldWidth(f);
    if (MasterFieldIsNumber(f)) {
      // Gives each number field its own digits, so that two fields swapped or shifted would show.
      // Field 1 gets 07919; field 43 gives 340517, of which 40517 is left, and its six characters
      // hold 040517.
      record += ZeroFill(static_cast<float>((f * 7919) % 100000), w);
    } else {
      std::string text = "F" + std::to_string(f) + " x.-/";
      if (f % 3 == 0) text = "";  // a blank field
      record += PadText(text, w);
    }
  }
  return record;
}

// No field may lie across two chunks: field 41 has to end at 241 and field 56 at 460, which is 241
// + 219. The last chunk holds the 48 characters up to 508.
TEST(Master, FieldTableCoversTheRecordAtTheChunkBoundaries) {
  int at = 0;
  for (int f = 1; f <= MasterFieldCount; ++f) {
    at += MasterFieldWidth(f);
    if (f == 41) {
      EXPECT_EQ(at, 241);
    }
    if (f == 56) {
      EXPECT_EQ(at, 460);
    }
  }
  EXPECT_EQ(at, 508);
  EXPECT_TRUE(MasterFieldIsNumber(1));
  EXPECT_FALSE(MasterFieldIsNumber(2));
  EXPECT_TRUE(MasterFieldIsNumber(43));
  EXPECT_TRUE(MasterFieldIsNumber(54));
  EXPECT_FALSE(MasterFieldIsNumber(58));
  EXPECT_EQ(MasterFieldWidth(58), 1);
}

TEST(Master, RoundTripIsByteExactForFieldsInTheirEncoding) {
  const std::string record = EncodedMaster();
  const RecordTexts texts = Cut(record, MasterKind);
  const MasterRecord master = UnpackMaster(texts);
  // Compares the chunks themselves, not the joined text, so a field that slipped over a chunk
  // boundary fails here too.
  EXPECT_EQ(PackMaster(master), texts);
}

TEST(Master, KnownFields) {
  std::string record = EncodedMaster();
  record.replace(0, 5, "00042");
  record.replace(5, 20, PadText("SMITH JOHN", 20));
  // Offset 495 lies in the third chunk, which starts at 460. Of the marks tried here only a
  // capital D makes the record a deleted one; a blank, a small d and an X do not.
  record[495] = 'D';
  MasterRecord master = UnpackMaster(Cut(record, MasterKind));
  EXPECT_EQ(master.IdNumber(), 42);
  EXPECT_EQ(master.FighterName(), "SMITH JOHN          ");
  EXPECT_TRUE(master.IsDeleted());
  for (char mark : {' ', 'd', 'X'}) {
    record[495] = mark;
    EXPECT_FALSE(UnpackMaster(Cut(record, MasterKind)).IsDeleted()) << mark;
  }
  // The name field is 20 characters wide. A longer name is cut behind its twentieth character and
  // a shorter one filled with blanks, so the fields behind it keep their offsets.
  master.SetFighterName("A NAME LONGER THAN TWENTY CHARACTERS");
  EXPECT_EQ(Join(PackMaster(master)).substr(5, 20), "A NAME LONGER THAN T");
  master.SetFighterName("SHORT");
  EXPECT_EQ(Join(PackMaster(master)).substr(5, 20), "SHORT               ");
  EXPECT_EQ(Join(PackMaster(master)).substr(0, 5), "00042");
}

TEST(Master, NumberFieldsThatAreNotInTheirEncodingAreNormalised) {
  std::string record = EncodedMaster();
  record.replace(292, 6, "      ");  // field 43: blanks
  record.replace(0, 5, "  42 ");     // field 1: leading blanks
  record.replace(74, 5, "12AB3");    // field 6: letters behind a number
  record.replace(298, 6, "XYZ123");  // field 44: no number at all
  // Unpacking takes the leading number of each field, or 0, and packing writes that value
  // zero-filled where this reads the same. So "  42 " becomes "00042", and "12AB3" loses its
  // letters and its last digit and becomes "00012".
  const MasterRecord master = UnpackMaster(Cut(record, MasterKind));
  const std::string packed = Join(PackMaster(master));
  EXPECT_EQ(packed.substr(292, 6), "000000");
  EXPECT_EQ(packed.substr(0, 5), "00042");
  EXPECT_EQ(packed.substr(74, 5), "00012");
  EXPECT_EQ(packed.substr(298, 6), "000000");
  // Everything else is unchanged.
  std::string expected = record;
  // Every replacement is as long as what it replaces, so the later offsets in the chain still
  // hold.
  expected.replace(292, 6, "000000")
      .replace(0, 5, "00042")
      .replace(74, 5, "00012")
      .replace(298, 6, "000000");
  EXPECT_EQ(packed, expected);
}

TEST(Master, ACutRecordReadsAsBlanks) {
  // Only ten characters are given: the ID and the first five of the name. Everything behind them
  // reads as blanks, so the name is filled to 20, and packing gives all three chunks in full width
  // again.
  const MasterRecord master = UnpackMaster({{"00017JONES"}});
  EXPECT_EQ(master.IdNumber(), 17);
  EXPECT_EQ(master.FighterName(), "JONES               ");
  EXPECT_EQ(master.text[57], " ");
  const RecordTexts packed = PackMaster(master);
  ASSERT_EQ(packed.chunks.size(), 3u);
  EXPECT_EQ(packed.chunks[0].size(), 241u);
  EXPECT_EQ(packed.chunks[1].size(), 219u);
  EXPECT_EQ(packed.chunks[2].size(), 48u);
  // Even a record without a single chunk can be unpacked; its ID reads as 0.
  EXPECT_EQ(UnpackMaster(RecordTexts{}).IdNumber(), 0);
}

TEST(Rates, PackExample) {
  // A record filled in by hand has no stored text to keep, so each number is written from its
  // value alone. The length adds up as 5 for the ID, 24 rates of 7, and 21 for the time lost: 194.
  PayRateRecord r;
  r.IdNumber = 42;
  r.CurrentRate.fill(12.5f);
  r.PriorRate.fill(11.25f);
  r.TimeLost = "ABC";
  std::string expected = "00042";
  for (int i = 0; i < 12; ++i) expected += "00012.5";
  for (int i = 0; i < 12; ++i) expected += "0011.25";
  expected += "ABC" + std::string(18, ' ');
  EXPECT_EQ(PackRates(r), RecordTexts{{expected}});
  EXPECT_EQ(expected.size(), 194u);
}

TEST(Rates, RoundTripAndOddFields) {
  // The rates are chosen so that each is already the zero-filled text of its value, which is what
  // makes the round trip byte-exact. "001E-04" is one of them: 0.0001 has the text "1E-04", and
  // two zeros fill it to seven.
  std::string text = "00305";
  const char* rates[] = {"12.3456", "0009.75", "0000000", "99.9999", "00012.5", "0000.75",
                         "001E-04", "0010.01", "0000001", "0020.25", "0030.33", "0040.44"};
  for (const char* r : rates) text += r;
  for (const char* r : rates) text += r;
  text += std::string(21, ' ');
  const PayRateRecord r = UnpackRates({{text}});
  EXPECT_FLOAT_EQ(r.CurrentRate[0], 12.3456f);
  EXPECT_FLOAT_EQ(r.CurrentRate[6], 0.0001f);
  EXPECT_EQ(r.TimeLost, std::string(21, ' '));
  EXPECT_EQ(PackRates(r), RecordTexts{{text}});
  EXPECT_EQ(RateTenThousandths(r.CurrentRate[0]), 123456);
  EXPECT_EQ(RateTenThousandths(r.CurrentRate[3]), 999999);
  // The single nearest to 10.03 lies slightly below it, at about 10.0299997. Ten thousand times
  // that is about 100299.997, so the result has to be rounded; cutting the fraction off would give
  // 100299.
  EXPECT_EQ(RateTenThousandths(10.03f), 100300);
  // Letters and blanks in a rate read as its leading number.
  std::string odd = text;
  // The ID takes the first five characters, so the first current rate starts at offset 5 and the
  // second at 12.
  odd.replace(5, 7, "   12.5").replace(12, 7, "ABCDEFG");
  const PayRateRecord o = UnpackRates({{odd}});
  EXPECT_FLOAT_EQ(o.CurrentRate[0], 12.5f);
  EXPECT_FLOAT_EQ(o.CurrentRate[1], 0.0f);
  EXPECT_EQ(UnpackRates({{"00007"}}).TimeLost, std::string(21, ' '));
}

TEST(Rates, MonthsAndRollOver) {
  // Entry 0 only fills the place of a month that does not exist. Month 7 is the first of the
  // training year and month 1 the seventh. The mapping is its own inverse: 1 gives 7 and 7 gives
  // 1.
  const int expected[13] = {0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(TrainingMonth(c), expected[c]) << c;
  PayRateRecord r;
  r.CurrentRate.fill(10);
  // The last month gets a rate of its own to show where each value goes. The prior rates take over
  // the old current ones month by month, 10 and at the end 12, and then the last rate, 12, fills
  // all the current months. The copy has to come first, or the old rates would be lost.
  r.CurrentRate[11] = 12;
  r.TimeLost = "T";
  RollOverRates(r);
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(r.PriorRate[m], m == 11 ? 12 : 10);
    EXPECT_EQ(r.CurrentRate[m], 12);
  }
  EXPECT_EQ(r.TimeLost, "T");
}

TEST(Detail, PackAndUnpack) {
  DetailRecord d;
  d.IdNumber = 123;
  d.RecordCode = 1;
  const RecordTexts texts = PackDetailRecord(d);
  ASSERT_EQ(texts.chunks.size(), 4u);
  EXPECT_EQ(texts.chunks[0].size(), 133u);
  EXPECT_EQ(texts.chunks[3].size(), 114u);
  // Five digits of ID and two of record code come first, then 168 cells of three characters, 511
  // in all. Cell k, counted from 1, starts at offset 7 + 3 * (k - 1), so the last one starts at
  // 508.
  std::string expected = "0012301";
  for (int k = 0; k < 168; ++k) expected += "000";
  EXPECT_EQ(Join(texts), expected);

  std::string record = expected;
  record.replace(7, 3, "999").replace(10, 3, "   ").replace(13, 3, "015").replace(508, 3, "1A2");
  const DetailRecord u = UnpackDetailRecord(Cut(record, DetailKind));
  EXPECT_EQ(u.cells[0], 999);
  EXPECT_EQ(u.cells[1], 0);
  EXPECT_EQ(u.cells[2], 15);
  EXPECT_EQ(u.cells[167], 1);
  EXPECT_EQ(u.IdNumber, 123);
  EXPECT_EQ(u.RecordCode, 1);
  std::string roundTrip = record;
  // Only the two cells that were not plain digits change: blanks come back as "000", and "1A2",
  // which reads as 1, as "001".
  roundTrip.replace(10, 3, "000").replace(508, 3, "001");
  EXPECT_EQ(Join(PackDetailRecord(u)), roundTrip);
  EXPECT_EQ(Join(PackDetailRecord(UnpackDetailRecord(Cut(expected, DetailKind)))), expected);
}

// Each cell is written back as its value, or as it was read where that is
// its value unchanged, whether it is packed from its digits or the general
// way; and the record's bytes are its texts laid out as a write lays them.
TEST(Detail, CellsPackedFromTheirDigitsOrTheGeneralWay) {
  // An unchanged value keeps what the stored text stood for, even where the whole-number cell
  // cannot show it: ".4 " and "9E9" both give a cell of 0, yet are written as "0.4" and "9E9".
  // Once the value differs, the old text no longer counts: "-01" set to 0 becomes "000". A value
  // too large for three characters takes the bound, so 1000 becomes "999".
  const struct {
    const char* stored;
    int value;
    const char* packed;
  } cells[] = {
      {"000", 0, "000"},  {"015", 15, "015"},  {"015", 16, "016"},   {"999", 0, "000"},
      {"   ", 0, "000"},  {"   ", 5, "005"},   {".4 ", 0, "0.4"},    {".4 ", 7, "007"},
      {"9E9", 0, "9E9"},  {"1A2", 1, "001"},   {"1A2", 3, "003"},    {"-01", 0, "000"},
      {"-01", -1, "-01"}, {"000", 999, "999"}, {"000", 1000, "999"}, {"012", -3, "-03"},
  };
  std::string record = "0012301" + std::string(504, '0');
  for (std::size_t k = 0; k < std::size(cells); ++k) {
    record.replace(7 + 3 * k, 3, cells[k].stored);
  }
  RecordTexts texts = Cut(record, DetailKind);
  // `Cut` sets no tail, so it is given here, to show that the four bytes behind the fields go
  // through unpacking and packing untouched.
  texts.tail = "WXYZ";
  DetailRecord d = UnpackDetailRecord(texts);
  for (std::size_t k = 0; k < std::size(cells); ++k) d.cells[k] = cells[k].value;
  const std::string packed = Join(PackDetailRecord(d));
  for (std::size_t k = 0; k < std::size(cells); ++k) {
    EXPECT_EQ(packed.substr(7 + 3 * k, 3), cells[k].packed)
        << '"' << cells[k].stored << "\" " << cells[k].value;
  }
  EXPECT_EQ(PackDetailBytes(d), packed.substr(0, 511) + "WXYZ");
  // A new record: its fields from their values, blanks behind them.
  DetailRecord fresh;
  fresh.IdNumber = 7;
  fresh.RecordCode = 12;
  fresh.cells[167] = 999;
  EXPECT_EQ(PackDetailBytes(fresh), "0000712" + std::string(501, '0') + "999    ");
  // Its cells anywhere among cells of 0, and those the general way fits.
  fresh.cells[0] = 5;
  // These two cannot be written as three plain digits, so they are fitted to the cell: 1000
  // becomes "999" and -3 becomes "-03".
  fresh.cells[8] = 1000;
  fresh.cells[9] = -3;
  fresh.cells[100] = 40;
  // Cell 1 is followed by seven cells of zeros, then cells 9 and 10. The string is longer than
  // needed and is cut to the 504 characters of the cells below. Offset 300 is cell 101 and offset
  // 501 is cell 168, which still holds its 999.
  std::string fields = "005" + std::string(21, '0') + "999-03" + std::string(501, '0');
  fields.replace(300, 3, "040").replace(501, 3, "999");
  EXPECT_EQ(PackDetailBytes(fresh), "0000712" + fields.substr(0, 504) + "    ");
  fresh.IdNumber = 12.5f;
  EXPECT_EQ(PackDetailBytes(fresh).substr(0, 5), "012.5");
}

// A new record made from zeros, its hours put in cell by cell, is byte for
// byte the record PackDetailBytes packs from the same fields; IDs, codes
// and values that way cannot write are refused, the bytes left as they were.
TEST(Detail, NewRecordsFromZerosAreTheRecordsPackedTheGeneralWay) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    DetailRecord d;
    d.IdNumber = static_cast<float>(random() % 100000);
    d.RecordCode = static_cast<int>(random() % 100);
    // The question marks would show any byte that making the record fails to write.
    std::string bytes(DetailLength, '?');
    ASSERT_TRUE(PackNewDetailBytes(d.IdNumber, d.RecordCode, bytes.data()));
    // Cells are drawn with repeats, so some are written more than once. The last value counts in
    // both records, because each draw goes into the bytes and into `d` in the same order.
    const int given = round % 3 == 0 ? DetailCells : static_cast<int>(random() % 20);
    for (int i = 0; i < given; ++i) {
      const int cell = static_cast<int>(random() % DetailCells) + 1;
      const int value = static_cast<int>(random() % 1000);
      ASSERT_TRUE(PutDetailCellDigits(bytes.data(), cell, value));
      // `PutDetailCellDigits` counts cells from 1, the array from 0.
      d.cells[static_cast<std::size_t>(cell - 1)] = value;
    }
    ASSERT_EQ(bytes, PackDetailBytes(d)) << "round " << round;
  }
  // What is accepted is a whole ID from 0 to 99999 and a code from 0 to 99. The cases lie just
  // outside these bounds, apart from the fraction, which no five digits can give.
  const struct {
    float id;
    int code;
  } refused[] = {{100000.0f, 1}, {-1.0f, 1}, {12.5f, 1}, {7.0f, 100}, {7.0f, -1}};
  for (const auto& r : refused) {
    std::string bytes(DetailLength, '?');
    EXPECT_FALSE(PackNewDetailBytes(r.id, r.code, bytes.data())) << r.id << " " << r.code;
    EXPECT_EQ(bytes, std::string(DetailLength, '?'));
  }
  // Cells run from 1 to 168 and values from 0 to 999. A cell outside that range would put its
  // digits into the record code or behind the last cell.
  const struct {
    int cell;
    int value;
  } cells[] = {{1, 1000}, {1, -1}, {0, 5}, {169, 5}};
  for (const auto& c : cells) {
    std::string bytes(DetailLength, '?');
    ASSERT_TRUE(PackNewDetailBytes(1.0f, 1, bytes.data()));
    const std::string made = bytes;
    EXPECT_FALSE(PutDetailCellDigits(bytes.data(), c.cell, c.value)) << c.cell << " " << c.value;
    EXPECT_EQ(bytes, made);
  }
}

// A record whose used bytes are all digits, its cells given other hours
// digit by digit, is byte for byte the record PackDetailBytes packs with
// them; a record with anything else in its fields is not all digits.
TEST(Detail, RecordsOfDigitsTakeOtherHoursAsPackedTheGeneralWay) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    for (int i = 0; i < DetailUsed; ++i) bytes.push_back(static_cast<char>('0' + random() % 10));
    // The four bytes behind the fields do not count for `DetailAllDigits`, so they may hold
    // blanks, letters or a point and must still come back unchanged.
    bytes += round % 2 == 0 ? "    " : "WX.Z";
    ASSERT_TRUE(DetailAllDigits(bytes));
    DetailRecord d = UnpackDetailBytes(bytes);
    for (int n = static_cast<int>(random() % 12); n > 0; --n) {
      const int cell = static_cast<int>(random() % DetailCells) + 1;
      const int value = static_cast<int>(random() % 1000);
      ASSERT_TRUE(PutDetailCellDigits(bytes.data(), cell, value));
      d.cells[static_cast<std::size_t>(cell - 1)] = value;
    }
    ASSERT_EQ(bytes, PackDetailBytes(d)) << "round " << round;
  }
  const std::string digits(DetailLength, '1');
  // One wrong character is put in turn into the ID, the code, the cells and the very last used
  // byte. '/' comes directly before '0' in the character set, so it finds a lower bound that is
  // off by one.
  const struct {
    std::size_t at;
    const char* text;
  } others[] = {{0, " "}, {3, "."}, {5, "-"}, {10, " "}, {300, "E"}, {510, "/"}};
  for (const auto& o : others) {
    EXPECT_FALSE(DetailAllDigits(std::string(digits).replace(o.at, 1, o.text))) << o.at;
  }
  EXPECT_TRUE(DetailAllDigits(std::string(digits).replace(511, 4, "    ")));
  // 510 characters are one short of the used bytes; a record cut there does not pass, although all
  // it has are digits.
  EXPECT_FALSE(DetailAllDigits(digits.substr(0, 510)));
}

TEST(Detail, CellsAndRecordNumbers) {
  EXPECT_EQ(DetailCell(1, 1), 1);
  EXPECT_EQ(DetailCell(1, 14), 14);
  // A month has 14 cells, so cell = (month - 1) * 14 + place. Month 1 is the seventh of the
  // training year and begins at 6 * 14 + 1 = 85, right behind month 12, which ends at 84.
  EXPECT_EQ(DetailCell(2, 1), 15);
  EXPECT_EQ(DetailCell(12, 14), 168);
  EXPECT_EQ(DetailCell(TrainingMonth(1), 1), 85);
  EXPECT_EQ(DetailCell(TrainingMonth(12), 14), 84);
  EXPECT_EQ(DetailGroupStart(1), 1);
  // A group takes twelve record numbers, so group 3 runs from 25 to 36, and the two numbers below
  // are its sixth and its last.
  EXPECT_EQ(DetailGroupStart(3), 25);
  EXPECT_EQ(DetailRecordNumber(3, 2, true, false), 30);
  EXPECT_EQ(DetailRecordNumber(3, 3, true, true), 36);
}

TEST(Control, RoundTripAndMonths) {
  std::string record;
  for (int i = 1; i <= 8; ++i) record += PadText("ACH" + std::to_string(i), 8);
  for (int k = 1; k <= 28; ++k) record += PadText(k % 5 == 0 ? "" : "C" + std::to_string(k), 4);
  // Two months of five characters each, two for the number and three for the abbreviation. The
  // number is kept as text, so " 0" keeps its blank. With 8 titles of 8 and 28 of 4 the record is
  // 64 + 112 + 10 = 186 long.
  record += "03MAR 0   ";
  ASSERT_EQ(record.size(), 186u);
  const ControlRecord c = UnpackControlRecord({{record}});
  EXPECT_EQ(c.AchievementTitle[0], "ACH1    ");
  EXPECT_EQ(c.CategoryTitle[0], "C1  ");
  EXPECT_EQ(c.CategoryTitle[27], "C28 ");
  EXPECT_EQ(c.McsMonth[0].number, "03");
  EXPECT_EQ(c.McsMonth[0].abbreviation, "MAR");
  EXPECT_EQ(c.McsMonth[1].number, " 0");
  EXPECT_EQ(c.McsMonth[1].abbreviation, "   ");
  EXPECT_EQ(PackControlRecord(c), RecordTexts{{record}});
  EXPECT_EQ(PackControlRecord(UnpackControlRecord({})), RecordTexts{{std::string(186, ' ')}});
  EXPECT_EQ(MonthAbbreviation(1), "JAN");
  EXPECT_EQ(MonthAbbreviation(12), "DEC");
  EXPECT_EQ(MonthAbbreviation(0), "   ");
  EXPECT_EQ(MonthAbbreviation(-3), "   ");
  EXPECT_EQ(MonthAbbreviation(13), "   ");
}

TEST(Counters, MissingEmptyAndShortFilesReadAsZeros) {
  test::TempDir dir;
  RecordFile empty = RecordFile::Open(dir.path() / "EOD28.DAT", 75);
  EXPECT_EQ(ReadCounters(empty).counter, (std::array<float, 10>{}));
  EXPECT_EQ(IdIndexSize(ReadCounters(empty)), 0);
  // Eight bytes hold just the first two counters of four bytes each; those beyond the end of the
  // file read as 0.
  std::string bytes = *ToMbf(1) + *ToMbf(12);
  test::WriteFileBytes(dir.path() / "EODH28.DAT", bytes);
  RecordFile shortFile = RecordFile::Open(dir.path() / "EODH28.DAT", 75);
  const EndOfDataCounters c = ReadCounters(shortFile);
  EXPECT_EQ(c.counter[MasterCounter], 1);
  EXPECT_EQ(c.counter[DetailCounter], 12);
  EXPECT_EQ(c.counter[SummaryCounter], 0);
  EXPECT_EQ(IdIndexSize(c), 1);
}

TEST(Counters, WriteKeepsTheUnusedBytes) {
  test::TempDir dir;
  std::string record;
  for (int i = 0; i < 10; ++i) record += *ToMbf(static_cast<float>(i + 1));
  record += std::string(35, 'z');
  test::WriteFileBytes(dir.path() / "EOD28.DAT", record);
  {
    RecordFile file = RecordFile::Open(dir.path() / "EOD28.DAT", 75);
    EndOfDataCounters c = ReadCounters(file);
    EXPECT_EQ(c.counter[9], 10);
    // The counters start at 1 and 2, so they become -1 and -22; a counter is written with its sign
    // and not held at 0. The file is closed before its bytes are compared.
    c.counter[MasterCounter] -= 2;
    c.counter[DetailCounter] -= 24;
    WriteCounters(file, c);
    file.Close();
  }
  std::string expected = record;
  expected.replace(0, 4, *ToMbf(-1)).replace(4, 4, *ToMbf(-22));
  EXPECT_EQ(test::ReadFileBytes(dir.path() / "EOD28.DAT"), expected);
}

// A counter the program did not change is written back as the bytes it was
// read from, also where a single does not hold them: the bytes behind an
// exponent byte 0 (the value 0), and the smallest MBF values, which a
// single holds only with fewer digits.
TEST(Counters, AnUnchangedCounterKeepsItsBytes) {
  test::TempDir dir;
  // The length is given because the text contains zero bytes, at which a string made from the bare
  // literal would end.
  const std::string zeroWithBytes("\x12\x34\x56\x00", 4);
  // The exponent is the last byte, so this is 2^-128 with the lowest digit bit set, worth 2^-151.
  // Singles of this size go in steps of 2^-149, so the bit is lost on reading, and writing the
  // value anew would change the bytes.
  const std::string smallest("\x01\x00\x00\x01", 4);
  const std::string small("\x7f\x00\x80\x02", 4);
  std::string record = *ToMbf(5) + *ToMbf(60) + zeroWithBytes + smallest + small;
  for (int i = 5; i < 10; ++i) record += *ToMbf(static_cast<float>(i + 1));
  record += std::string(35, 'z');
  test::WriteFileBytes(dir.path() / "EOD28.DAT", record);
  {
    RecordFile file = RecordFile::Open(dir.path() / "EOD28.DAT", 75);
    EndOfDataCounters c = ReadCounters(file);
    EXPECT_EQ(c.counter[2], 0);
    EXPECT_GT(c.counter[3], 0);
    // Only this counter changes, from 5 to 4, so only the first four bytes of the file may differ
    // afterwards.
    c.counter[0] -= 1;
    WriteCounters(file, c);
    file.Close();
  }
  std::string expected = record;
  expected.replace(0, 4, *ToMbf(4));
  EXPECT_EQ(test::ReadFileBytes(dir.path() / "EOD28.DAT"), expected);
}

TEST(Counters, IndexSizeIsRoundedAndBounded) {
  EndOfDataCounters c;
  // The counter is rounded, 2.6 to 3, and held between 0 and 32767. The bound has to be applied
  // before the value becomes an int, as converting 1e30 has no defined result.
  for (const auto& [value, size] : std::initializer_list<std::pair<float, int>>{
           {0, 0}, {1, 1}, {2.6f, 3}, {-4, 0}, {32767, 32767}, {40000, 32767}, {1e30f, 32767}}) {
    c.counter[MasterCounter] = value;
    EXPECT_EQ(IdIndexSize(c), size) << value;
  }
}

// The fields the walks read straight from a record's bytes are what the
// unpack gives, on records of random characters in the forms the files
// hold: digits, blanks, signs, points, exponents and letters.
class FieldReaders : public ::testing::Test {
 protected:
  // Seven fields in ten are digits, two are one of the odd texts and one is random characters,
  // including bytes above 127, which are negative where char is signed. Padding cuts the odd texts
  // to the width as well, so "12.5" in a cell becomes "12.".
  std::string Field(int width) {
    static const std::vector<std::string> odd{"   ", "  7",  "-12",     "1.5",   "9E1",
                                              "AB",  " 0 ",  "12.5",    "1E+03", "-",
                                              ".",   "0007", "\x80\xff"};
    const int kind = Pick(0, 9);
    std::string text;
    if (kind < 7) {
      for (int i = 0; i < width; ++i) text += static_cast<char>('0' + Pick(0, 9));
    } else if (kind < 9) {
      text = odd[static_cast<std::size_t>(Pick(0, static_cast<int>(odd.size()) - 1))];
    } else {
      for (int i = 0; i < width; ++i) text += static_cast<char>(Pick(32, 255));
    }
    return PadText(text, width);
  }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The seed is fixed and every test has a fixture of its own, so a failing record comes up again
  // whatever other tests run.
  std::mt19937 random_{1224};
};

TEST_F(FieldReaders, DetailCellsAndIdAsUnpacked) {
  for (int round = 0; round < 3000; ++round) {
    std::string record = Field(5) + Field(2);
    const bool empty = round % 4 == 0;  // a record of few hours: whole months empty
    for (int k = 0; k < DetailCells; ++k) {
      record += empty && Pick(0, 20) != 0 ? "000" : Field(3);
    }
    record += Field(4);
    ASSERT_EQ(record.size(), 515u);
    const DetailRecord unpacked = UnpackDetailRecord(Cut(record, DetailKind));
    ASSERT_EQ(DetailIdNumber(record), unpacked.IdNumber) << record;
    std::array<int, DetailCells> cells{};
    // The walk hands over places counted from 0 at its first cell and may leave out cells without
    // hours. Those stay 0 in `cells`, so the comparison below also shows that nothing with a value
    // was left out.
    ForEachCellWithHours(record, 1, DetailCells, [&](int k, int value) {
      ASSERT_EQ(cells[static_cast<std::size_t>(k)], 0);  // each cell once
      cells[static_cast<std::size_t>(k)] = value;
    });
    for (int k = 1; k <= DetailCells; ++k) {
      const int expected = unpacked.cells[static_cast<std::size_t>(k - 1)];
      ASSERT_EQ(DetailCellValue(record, k), expected) << "cell " << k << " of " << record;
      ASSERT_EQ(cells[static_cast<std::size_t>(k - 1)], expected) << "cell " << k;
    }
    // Bit month - 1 stands for a month, and it goes by the characters, not the values: a cell of
    // blanks reads as 0 but is not "000", so its month still counts as one with hours.
    const std::uint16_t withHours = DetailMonthsWithHours(record);
    for (int month = 1; month <= 12; ++month) {
      const int first = DetailCell(month, 1);
      std::array<int, 14> part{};
      ForEachCellWithHours(record, first, 14,
                           [&](int p, int value) { part[static_cast<std::size_t>(p)] = value; });
      // The month's walk that finds its cells other than "000" first.
      std::array<int, 14> byMonth{};
      ForEachMonthCellWithHours(record, month, [&](int p, int value) {
        ASSERT_EQ(byMonth[static_cast<std::size_t>(p)], 0);  // each cell once
        byMonth[static_cast<std::size_t>(p)] = value;
      });
      ASSERT_EQ(byMonth, part) << "month " << month << " of " << record;
      bool allZero = true;
      for (int p = 0; p < 14; ++p) {
        ASSERT_EQ(part[static_cast<std::size_t>(p)],
                  unpacked.cells[static_cast<std::size_t>(first - 1 + p)]);
        allZero =
            allZero && record.substr(static_cast<std::size_t>(7 + 3 * (first - 1 + p)), 3) == "000";
      }
      ASSERT_EQ((withHours >> (month - 1) & 1u) == 0, allZero) << "month " << month;
    }
  }
}

// Records whose every cell holds digits, as on a department where every
// cell holds hours, some with one other cell among them: the walks read
// them, and so does the unpack from the record's bytes, as the unpack does.
TEST_F(FieldReaders, DenseCellsAsUnpacked) {
  for (int round = 0; round < 3000; ++round) {
    std::string record = Field(5) + Field(2);
    for (int k = 0; k < DetailCells; ++k) {
      record += std::string(1, static_cast<char>('0' + Pick(0, 9))) +
                static_cast<char>('0' + Pick(0, 9)) + static_cast<char>('0' + Pick(0, 9));
    }
    // Two rounds in three overwrite one character somewhere in the cells, offsets 7 to 510. It may
    // be a digit again, so some of these records stay all digits.
    if (round % 3 != 0) record.replace(static_cast<std::size_t>(7 + Pick(0, 503)), 1, Field(1));
    record += Field(4);
    const DetailRecord unpacked = UnpackDetailRecord(Cut(record, DetailKind));
    const DetailRecord fromBytes = UnpackDetailBytes(record);
    ASSERT_EQ(fromBytes.cells, unpacked.cells);
    ASSERT_EQ(fromBytes.asRead, record.substr(0, 511));
    ASSERT_EQ(fromBytes.tail, record.substr(511));
    for (int month = 1; month <= 12; ++month) {
      std::array<int, 14> byMonth{};
      ForEachMonthCellWithHours(
          record, month, [&](int p, int value) { byMonth[static_cast<std::size_t>(p)] = value; });
      for (int p = 0; p < 14; ++p) {
        ASSERT_EQ(byMonth[static_cast<std::size_t>(p)],
                  unpacked.cells[static_cast<std::size_t>(DetailCell(month, 1) - 1 + p)])
            << "month " << month << " of " << record;
      }
    }
    // The ranges are the whole record, the second and the last month, and two short runs that
    // begin inside a month. Places are counted from the start of each range, not of the record.
    for (const auto& [first, count] : std::initializer_list<std::pair<int, int>>{
             {1, 168}, {15, 14}, {155, 14}, {3, 3}, {9, 2}}) {
      std::array<int, DetailCells> cells{};
      ForEachCellWithHours(record, first, count,
                           [&](int k, int value) { cells[static_cast<std::size_t>(k)] = value; });
      for (int k = 0; k < count; ++k) {
        ASSERT_EQ(cells[static_cast<std::size_t>(k)],
                  unpacked.cells[static_cast<std::size_t>(first - 1 + k)])
            << "cell " << first + k << " of " << record;
      }
    }
  }
}

TEST_F(FieldReaders, MasterFieldsAndRatesAsUnpacked) {
  for (int round = 0; round < 2000; ++round) {
    std::string master;
    for (int f = 1; f <= MasterFieldCount; ++f) master += Field(MasterFieldWidth(f));
    // Two bytes beyond the 508 of the fields, which `Cut` drops, show that the readers do not
    // depend on the record ending with its last field.
    master += Field(2);
    const MasterRecord unpacked = UnpackMaster(Cut(master, MasterKind));
    for (int f = 1; f <= MasterFieldCount; ++f) {
      const std::string_view bytes = MasterFieldBytes(master, f);
      if (MasterFieldIsNumber(f)) {
        // The numbers are compared exactly, not nearly: both ways read the same characters and
        // must arrive at the same single.
        ASSERT_EQ(NumberFromText(bytes), unpacked.number[static_cast<std::size_t>(f - 1)]);
      } else {
        ASSERT_EQ(bytes, unpacked.text[static_cast<std::size_t>(f - 1)]) << "field " << f;
      }
    }
    std::string rates = Field(5);
    for (int m = 0; m < 24; ++m) rates += Field(7);
    rates += Field(21) + Field(6);
    ASSERT_EQ(rates.size(), 200u);
    const PayRateRecord unpackedRates = UnpackRates(Cut(rates, RatesKind));
    ASSERT_EQ(RatesIdNumber(rates), unpackedRates.IdNumber);
    for (int m = 1; m <= 12; ++m) {
      // The readers take months from 1 to 12, the arrays of the unpacked record start at 0.
      const auto i = static_cast<std::size_t>(m - 1);
      ASSERT_EQ(CurrentRateOf(rates, m), unpackedRates.CurrentRate[i]) << rates;
      ASSERT_EQ(PriorRateOf(rates, m), unpackedRates.PriorRate[i]) << rates;
    }
  }
}

}  // namespace
}  // namespace ft
