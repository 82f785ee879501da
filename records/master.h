#pragma once
// The fire-fighter master as field values, read from and written to its
// record texts by the field table of records/master_fields.h.
#include <array>
#include <string>
#include <string_view>

#include "records/master_fields.h"
#include "storage/record_file.h"

namespace ft {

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

  float IdNumber() const { return number[Id]; }
  void SetIdNumber(float id) { number[Id] = id; }
  const std::string& FighterName() const { return text[Name]; }
  void SetFighterName(std::string name) { text[Name] = std::move(name); }
  const std::string& DeletedMark() const { return text[Deleted]; }
  void SetDeletedMark(std::string mark) { text[Deleted] = std::move(mark); }
  // "D" (upper case only) marks a master waiting for the purge.
  bool IsDeleted() const { return text[Deleted] == "D"; }

 private:
  static constexpr std::size_t Id = MasterIdField - 1;
  static constexpr std::size_t Name = MasterNameField - 1;
  static constexpr std::size_t Deleted = MasterDeletedField - 1;
};

// Whether field f (1..60) is a zero-filled number (else a padded text), and its width.
bool MasterFieldIsNumber(int field);
int MasterFieldWidth(int field);

MasterRecord UnpackMaster(const RecordTexts& texts);
RecordTexts PackMaster(const MasterRecord& master);

// The characters of field f (1..60) read straight from a whole master
// record's bytes as the file holds them: for a text field what UnpackMaster
// gives as its text (the walks read a name and a mark of every master).
// MasterFighterName.In(record) and the like read a named field the same way.
std::string_view MasterFieldBytes(std::string_view record, int field);

}  // namespace ft
