#include "records/control.h"

#include "records/files.h"
#include "records/format.h"
#include "storage/files.h"

namespace ft {

namespace {
constexpr int McsStart = 176;  // bytes 177-186, counted from 0
}

ControlRecord UnpackControlRecord(const RecordTexts& texts) {
  const std::string record =
      PadText(texts.chunks.empty() ? std::string_view() : std::string_view(texts.chunks[0]), 186);
  ControlRecord r;
  for (std::size_t i = 0; i < 8; ++i) r.AchievementTitle[i] = record.substr(8 * i, 8);
  for (std::size_t k = 0; k < 28; ++k) r.CategoryTitle[k] = record.substr(64 + 4 * k, 4);
  for (std::size_t m = 0; m < 2; ++m) {
    r.McsMonth[m].number = record.substr(McsStart + 5 * m, 2);
    r.McsMonth[m].abbreviation = record.substr(McsStart + 5 * m + 2, 3);
  }
  r.tail = texts.tail;
  return r;
}

RecordTexts PackControlRecord(const ControlRecord& record) {
  std::string out;
  out.reserve(186);
  for (const auto& title : record.AchievementTitle) out += PadText(title, 8);
  for (const auto& title : record.CategoryTitle) out += PadText(title, 4);
  for (const auto& month : record.McsMonth) {
    out += PadText(month.number, 2);
    out += PadText(month.abbreviation, 3);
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
  record.resize(static_cast<std::size_t>(ControlKind.length), ' ');
  return record;
}

bool LacksControlRecord(const std::filesystem::path& path) {
  const FileState state = StateOf(path);
  if (state.kind == FileKind::None) return true;
  return state.kind == FileKind::File && state.length < ControlKind.length;
}

}  // namespace ft
