// The field tables of the record layouts and the file list: every table
// lays its fields end to end over the bytes its record kind reads, the
// named fields stand at the bytes the files hold them in, and every file
// of both sets has its name and record length once.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "records/detail.h"
#include "records/files.h"

namespace ft {
namespace {

// One record layout with the sizes expected of it. The length can exceed the used bytes, as in the
// master's 510 against 508, because a record may end in bytes that no field covers. The kind is
// held by reference and must outlive the layout.
struct Layout {
  const char* name;
  std::vector<RecordField> fields;  // in record order
  const RecordKind& kind;
  int length;  // record length
  int used;    // bytes the fields fill
};

// Calls the field function with 1 to count, since repeated fields are numbered from 1, not 0.
template <class Field>
std::vector<RecordField> Run(int count, Field field) {
  std::vector<RecordField> fields;
  for (int i = 1; i <= count; ++i) fields.push_back(field(i));
  return fields;
}

// Keeps the parts in the order given, which must be record order for the end-to-end check to hold.
std::vector<RecordField> Joined(std::vector<std::vector<RecordField>> parts) {
  std::vector<RecordField> fields;
  for (const auto& part : parts) fields.insert(fields.end(), part.begin(), part.end());
  return fields;
}

// The expected sizes are written out as numbers, so a changed field width shows up here instead of
// moving both sides of the comparison. For pay rates, an id of 5 bytes, 24 rates of 7 and 21 bytes
// of time lost make 194; for detail, 5 + 2 + 168 cells of 3 make 511.
std::vector<Layout> Layouts() {
  return {
      {"master", {MasterFields.begin(), MasterFields.end()}, MasterKind, 510, 508},
      {"pay rates",
       Joined(
           {{RatesIdField}, Run(12, CurrentRateField), Run(12, PriorRateField), {TimeLostField}}),
       RatesKind, 200, 194},
      {"detail", Joined({{DetailIdField, DetailCodeField}, Run(DetailCells, CellField)}),
       DetailKind, 515, 511},
      {"control",
       Joined({Run(8, AchievementTitleField), Run(28, CategoryTitleField),
               Joined({{McsMonthNumberField(1), McsMonthAbbreviationField(1)},
                       {McsMonthNumberField(2), McsMonthAbbreviationField(2)}})}),
       ControlKind, 200, 186},
      {"counters", Run(10, CounterField), CountersKind, 75, 40},
      {"ID index", {IdIndexKeyField, IdIndexRecordField}, IdIndexKind, 13, 11},
      {"name index",
       {NameIndexNameField, NameIndexKeyField, NameIndexRecordField},
       NameIndexKind,
       33,
       31},
      {"name directory",
       Run(2 * NameDirectoryEntries,
           [](int i) {
             // The entries alternate a character and its start, so odd numbers give the character
             // and even ones the start: 1 and 2 are both entry 1, 187 and 188 both entry 94.
             return i % 2 == 1 ? DirectoryCharacterField((i + 1) / 2) : DirectoryStartField(i / 2);
           }),
       NameDirectoryKind, 570, 94 * 6},
      {"sort request",
       {NextProgramField, SortPhaseField, SortFileField, SortRecordLengthField},
       SortRequestKind,
       50,
       29},
      {"work list",
       {WorkListNameField, WorkListIdField, WorkListCurrentField, WorkListPriorField},
       WorkListKind,
       35,
       32},
  };
}

// The running position is where the previous field ended, so a gap or an overlap fails at the
// first field out of place. The final position must then agree with the used bytes, both as listed
// and as the record kind reports them.
TEST(FieldTables, EachLayoutLaysItsFieldsEndToEndOverTheBytesItsKindReads) {
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    int at = 0;
    for (const RecordField& field : layout.fields) {
      EXPECT_EQ(field.offset, at);
      EXPECT_GT(field.width, 0);
      at = field.End();
    }
    EXPECT_EQ(at, layout.used);
    EXPECT_EQ(layout.kind.length, layout.length);
    EXPECT_EQ(layout.kind.Used(), layout.used);
  }
}

// Laying fields end to end does not show that each name stands at the right place, since two
// neighbours of equal width could be swapped unnoticed. Fixed byte positions settle that here.
TEST(FieldTables, NamedFieldsStandAtTheirBytes) {
  struct Case {
    RecordField field;
    int first;  // bytes counted from 1
    int last;
    FieldEncoding encoding;
  };
  // Positions follow from the first field and the width: the twelfth current rate begins at 6 + 11
  // * 7 = 83. July comes first in a detail record, so January is month 7 and has 6 months of 14
  // cells, 84 in all, before it.
  const Case cases[] = {
      {MasterIdNumber, 1, 5, FieldEncoding::ZeroFilled},
      {MasterFighterName, 6, 25, FieldEncoding::Padded},
      {MasterDeletedMark, 496, 496, FieldEncoding::Padded},
      {MasterFields[42], 293, 298, FieldEncoding::ZeroFilled},  // field 43
      {CurrentRateField(1), 6, 12, FieldEncoding::ZeroFilled},
      {CurrentRateField(12), 83, 89, FieldEncoding::ZeroFilled},
      {PriorRateField(1), 90, 96, FieldEncoding::ZeroFilled},
      {PriorRateField(12), 167, 173, FieldEncoding::ZeroFilled},
      {TimeLostField, 174, 194, FieldEncoding::Padded},
      {DetailCodeField, 6, 7, FieldEncoding::ZeroFilled},
      {CellField(1), 8, 10, FieldEncoding::ZeroFilled},
      {CellField(168), 509, 511, FieldEncoding::ZeroFilled},
      {MonthCellField(7, 1), 8 + 3 * 84, 10 + 3 * 84, FieldEncoding::ZeroFilled},  // January
      {CategoryTitleField(1), 65, 68, FieldEncoding::Padded},
      {McsMonthField(1), 177, 181, FieldEncoding::Padded},
      {McsMonthAbbreviationField(2), 184, 186, FieldEncoding::Padded},
      {CounterField(5), 17, 20, FieldEncoding::Mbf},
      {NameIndexRecordField, 26, 31, FieldEncoding::ZeroFilled},
      {DirectoryStartField(94), 560, 564, FieldEncoding::ZeroFilled},
      {SortRecordLengthField, 26, 29, FieldEncoding::Mbf},
      {WorkListPriorField, 29, 32, FieldEncoding::Mbf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field.name) + " at " + std::to_string(c.first));
    // Offsets count from 0 and the table from 1, so only the first byte needs the 1 added. End()
    // is the offset just past the field, which equals its last byte counted from 1: cell 1 has
    // offset 7, End() 10 and bytes 8 to 10.
    EXPECT_EQ(c.field.offset + 1, c.first);
    EXPECT_EQ(c.field.End(), c.last);
    EXPECT_EQ(c.field.encoding, c.encoding);
  }
  EXPECT_EQ(DetailCell(7, 1), 85);
  // The three chunks add up to the 508 bytes that the master fields fill.
  EXPECT_EQ(MasterChunks, (std::array<int, 3>{241, 219, 48}));
}

// Each master has 12 detail records: 3 levels of 4, and within a level the lower and upper
// categories of the current year, then the same two of the prior year. Master 3, level 2, category
// 15 is therefore 24 + 4 + 1 + 1 = 30, and the prior year adds 2.
TEST(FieldTables, ACategoryOfALevelInAMonthHasItsRecordAndCell) {
  // Master 3 owns detail records 25-36; level II, categories 15-28 of the
  // current year are record 30, of the prior year record 32.
  EXPECT_EQ(DetailRecordOf(3, 2, 15, false), 30);
  EXPECT_EQ(DetailRecordOf(3, 2, 28, true), 32);
  // Category 14 is the last of the lower half, so it falls one record before category 15.
  EXPECT_EQ(DetailRecordOf(3, 2, 14, false), 29);
  EXPECT_EQ(DetailRecordOf(1, 1, 1, false), 1);
  EXPECT_EQ(DetailRecordOf(1, 3, 28, true), 12);
  // Category 15 of July is cell 1 of the upper record, category 28 of June cell 168.
  EXPECT_EQ(CategoryCellField(1, 15).offset, CellField(1).offset);
  EXPECT_EQ(CategoryCellField(12, 28).offset, CellField(168).offset);
  // Category 3 of month 7 is cell 6 * 14 + 3 = 87.
  EXPECT_EQ(CategoryCellField(7, 3).offset, CellField(87).offset);  // January
}

// The field covers offsets 3 to 6. A record ending inside it gives the part present, and one
// ending right before it gives nothing. The empty record is shorter than the offset itself, a case
// where a plain substr would throw.
TEST(FieldTables, AFieldOfARecordCutShortHoldsWhatIsThere) {
  const RecordField field{3, 4, FieldEncoding::Padded, "x"};
  EXPECT_EQ(field.In("abcdefghij"), "defg");
  EXPECT_EQ(field.In("abcde"), "de");
  EXPECT_EQ(field.In("abc"), "");
  EXPECT_EQ(field.In(""), "");
}

TEST(FileList, EveryFileOfBothSetsHasItsNameAndRecordLengthOnce) {
  // This and the arrays below are matched by index, so a part added or moved in one must be added
  // or moved in all of them.
  const SetPart parts[] = {SetPart::Control,   SetPart::Master, SetPart::IdIndex,
                           SetPart::NameIndex, SetPart::Detail, SetPart::Summary,
                           SetPart::Custom,    SetPart::Rates,  SetPart::Counters};
  const RecordKind* kinds[] = {&ControlKind, &MasterKind, &IdIndexKind, &NameIndexKind, &DetailKind,
                               &SummaryKind, &CustomKind, &RatesKind,   &CountersKind};
  const std::string_view current[] = {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                                      "KWR28001.ADX", "KWR28002.DAT", "KWR28003.DAT",
                                      "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};
  const std::string_view history[] = {"HST28000.DAT", "HST28001.DAT", "HST28001.IDX",
                                      "HST28001.ADX", "HST28002.DAT", "HST28003.DAT",
                                      "HST28004.DAT", "HST28005.DAT", "EODH28.DAT"};
  const int lengths[] = {200, 510, 13, 33, 515, 220, 215, 200, 75};
  std::set<std::string_view> names;
  std::set<std::string_view> holds;
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    const DataFile ours = FileOf(CurrentSet, parts[i]);
    const DataFile theirs = FileOf(HistorySet, parts[i]);
    EXPECT_EQ(ours.name, current[i]);
    EXPECT_EQ(theirs.name, history[i]);
    EXPECT_EQ(ours.recordLength, lengths[i]) << ours.name;
    EXPECT_EQ(theirs.recordLength, lengths[i]) << theirs.name;
    // Ties the length in the file list to the length of the record kind, two values that must not
    // drift apart.
    EXPECT_EQ(kinds[i]->length, lengths[i]) << ours.name;
    EXPECT_EQ(ours.holds, theirs.holds);
    names.insert(ours.name);
    names.insert(theirs.name);
    holds.insert(ours.holds);
  }
  // 9 parts under 2 names each make 18 only if no name is used twice. The descriptions are shared
  // by both sets, so they come to 9.
  EXPECT_EQ(names.size(), 18u);
  EXPECT_EQ(holds.size(), 9u);

  // The history diskettes carry every file of the set but the counters, once each.
  const std::set<SetPart> carried(HistoryTransferOrder.begin(), HistoryTransferOrder.end());
  // A set drops duplicates, so equal sizes mean that no part is listed twice.
  EXPECT_EQ(carried.size(), HistoryTransferOrder.size());
  EXPECT_EQ(carried.count(SetPart::Counters), 0u);
  EXPECT_EQ(carried.size(), std::size(parts) - 1);

  // These three files belong to neither set, so their lengths are checked separately.
  EXPECT_EQ(WorkListData.recordLength, 35);
  EXPECT_EQ(SortRequestData.recordLength, 50);
  EXPECT_EQ(NameDirectoryData.recordLength, 570);
}

}  // namespace
}  // namespace ft
