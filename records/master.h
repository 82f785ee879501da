#pragma once
// The fire-fighter master: 60 fields in bytes 1-508 of a 510-byte record,
// read and written as three record texts of 241, 219 and 48 bytes and the
// two bytes behind them.
#include <array>
#include <string>
#include <string_view>

#include "storage/record_file.h"

namespace ft {

inline constexpr int MasterFieldCount = 60;

struct MasterRecord {
  // Field values by field number - 1: zero-filled-number fields in number[],
  // padded-text fields in text[]. For a number field, text[] holds the
  // characters it was read from, which a rewrite keeps where the field
  // cannot hold the number's own text (RepackNumber); empty in a new master.
  std::array<float, MasterFieldCount> number{};
  std::array<std::string, MasterFieldCount> text{};
  // Bytes 509-510, never interpreted: as read, carried by every rewrite;
  // none in a new master, which gets blanks there.
  std::string tail;

  float IdNumber() const { return number[0]; }
  void SetIdNumber(float id) { number[0] = id; }
  const std::string& FighterName() const { return text[1]; }
  void SetFighterName(std::string name) { text[1] = std::move(name); }
  const std::string& DeletedMark() const { return text[57]; }
  void SetDeletedMark(std::string mark) { text[57] = std::move(mark); }
  // "D" (upper case only) marks a master waiting for the purge.
  bool IsDeleted() const { return text[57] == "D"; }
};

// Whether field f (1..60) is a zero-filled number (else a padded text), and its width.
bool MasterFieldIsNumber(int field);
int MasterFieldWidth(int field);

MasterRecord UnpackMaster(const RecordTexts& texts);
RecordTexts PackMaster(const MasterRecord& master);

// The characters of field f (1..60) read straight from a whole master
// record's bytes as the file holds them: for a text field what UnpackMaster
// gives as its text (the walks read a name and a mark of every master).
std::string_view MasterFieldBytes(std::string_view record, int field);

}  // namespace ft
