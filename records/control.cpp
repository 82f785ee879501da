/*
 * Turns the control record between its stored bytes and separate titles and months, and supplies a
 * blank one where a department has none. Unpacking cuts the fields out by the field table, while
 * packing relies on appending them in that same order at full width. The bytes behind the fields
 * travel in the tail, so that a record read, changed and packed again keeps them.
 */
#include "records/control.h"

#include "records/files.h"
#include "records/format.h"
#include "storage/files.h"

namespace ft {

ControlRecord UnpackControlRecord(const RecordTexts& texts) {
  // Padding to 186 characters first lets every field be cut out without a length check: a short or
  // absent text gives blank fields.
  const std::string record = PadText(
      texts.chunks.empty() ? std::string_view() : std::string_view(texts.chunks[0]), ControlUsed);
  ControlRecord r;
  for (std::size_t i = 0; i < r.AchievementTitle.size(); ++i) {
    r.AchievementTitle[i] = AchievementTitleField(static_cast<int>(i) + 1).In(record);
  }
  for (std::size_t k = 0; k < r.CategoryTitle.size(); ++k) {
    r.CategoryTitle[k] = CategoryTitleField(static_cast<int>(k) + 1).In(record);
  }
  for (std::size_t m = 0; m < r.McsMonth.size(); ++m) {
    r.McsMonth[m].number = McsMonthNumberField(static_cast<int>(m) + 1).In(record);
    r.McsMonth[m].abbreviation = McsMonthAbbreviationField(static_cast<int>(m) + 1).In(record);
  }
  r.tail = texts.tail;
  return r;
}

// No offsets are used here, so each part must come out at its exact width: 8 x 8 = 64 puts
// category title 1 at offset 64, and 28 x 4 more puts the first month at 176.
RecordTexts PackControlRecord(const ControlRecord& record) {
  std::string out;
  out.reserve(ControlUsed);
  for (const auto& title : record.AchievementTitle)
    out += PadText(title, AchievementTitleField(1).width);
  for (const auto& title : record.CategoryTitle) out += PadText(title, CategoryTitleField(1).width);
  for (const auto& month : record.McsMonth) {
    out += PadText(month.number, McsMonthNumberField(1).width);
    out += PadText(month.abbreviation, McsMonthAbbreviationField(1).width);
  }
  return {{out}, record.tail};
}

std::string MonthAbbreviation(int month) {
  static constexpr const char* Names[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  if (month < 1 || month > 12) return "   ";
  return Names[month - 1];
}

std::string BlankControlRecord() {
  std::string record = PackControlRecord(ControlRecord{}).chunks[0];
  // Packing yields the 186 field bytes; the 14 behind them are filled in here.
  record.resize(static_cast<std::size_t>(ControlKind.length), ' ');
  return record;
}

bool LacksControlRecord(const std::filesystem::path& path) {
  const FileState state = StateOf(path);
  if (state.kind == FileKind::None) return true;
  return state.kind == FileKind::File && state.length < ControlKind.length;
}

std::array<std::string, CategoryTitles> CurrentCategoryTitles(const std::filesystem::path& dir) {
  ControlRecord record;
  const std::filesystem::path path = dir / CurrentSet.control;
  if (FileExists(path)) {
    RecordFile control = RecordFile::Open(path, ControlKind.length);
    RecordTexts texts;
    // On any result but 0 the record stays as constructed, with empty titles, which the padding
    // below turns into four blanks each.
    if (ReadRecordAt(control, ControlKind, 1, texts) == 0) record = UnpackControlRecord(texts);
  }
  std::array<std::string, CategoryTitles> titles;
  for (std::size_t k = 0; k < titles.size(); ++k) titles[k] = PadText(record.CategoryTitle[k], 4);
  return titles;
}

}  // namespace ft
