#pragma once
// The current set as the report of who is behind reads it: the fire
// fighters of the ID index in its order, each master's name and deleted
// mark, and its detail group; the category titles of the control record.
// Only reads: no file is created.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form/session.h"
#include "records/control_fields.h"
#include "records/shortfalls.h"
#include "storage/record_file.h"

namespace ft {

// The set cannot be read on: the message for row 24.
class SetUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CountedFighter {
  std::int64_t id = 0;
  std::string name;  // FighterName, 20 characters as stored
  bool deleted = false;
  YearTenths tenths{};
};

class CurrentHours {
 public:
  // Opens the master, ID index and detail files. Throws SetUnreadable
  // (with the row-24 message) when there is no department or no counters.
  explicit CurrentHours(const Session& session);

  // The entries of the ID index (counter 1).
  int Entries() const { return entries_; }
  // The fire fighter of ID index entry p (1..Entries()). Throws
  // SetUnreadable when the index or a file it names is damaged.
  CountedFighter Read(int p);
  // The fire fighter with this ID, when it is in the index and not deleted.
  std::optional<CountedFighter> Find(float id);
  // The 28 category titles of the control record, 4 characters each;
  // blanks without one.
  const std::array<std::string, CategoryTitles>& Titles() const { return titles_; }

 private:
  CountedFighter ReadMaster(std::int64_t n);

  RecordFile master_;
  RecordFile index_;
  RecordFile detail_;
  int entries_ = 0;
  std::array<std::string, CategoryTitles> titles_;
  RecordTexts texts_;
};

}  // namespace ft
