#pragma once
// The requirements set, as REQMAINT lists them: one entry per category and
// level, with its hours a year and a month ("-" where none is set).
#include <string>
#include <vector>

#include "records/requirements.h"

namespace ft {

struct ListedRequirement {
  int category = 1;
  int level = 0;
  int yearTenths = 0;   // 0: no yearly requirement
  int monthTenths = 0;  // 0: no monthly requirement
};

// The entries in the order of the requirements.
std::vector<ListedRequirement> ListRequirements(const std::vector<Requirement>& requirements);

// " 3 HAZ  I       6.0     -": the entry as the screen shows it.
std::string ListEntryText(const ListedRequirement& entry, const std::string& title);

// The hours set for a place, in tenths; 0 when none.
int HoursSet(const std::vector<Requirement>& requirements, int category, int level, Per per);

// The requirements with the hours of one place set (0 removes it), and the
// change log's entry for it when it changed.
struct SetResult {
  std::vector<Requirement> requirements;
  bool changed = false;
  std::string oldValue;  // empty: none was set
  std::string newValue;  // empty: none is set
};
SetResult SetHours(std::vector<Requirement> requirements, const Requirement& place);

}  // namespace ft
