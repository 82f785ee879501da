/*
 * Groups the requirements for the screen and looks up or changes the hours of one place. The
 * functions keep no state: SetHours takes a list and returns the changed one, in the order on
 * which the grouping depends.
 */
#include "programs/reqmaint/requirement_list.h"

#include <algorithm>

#include "records/format.h"
#include "reportframe/print_mask.h"

namespace ft {

std::vector<ListedRequirement> ListRequirements(const std::vector<Requirement>& requirements) {
  std::vector<ListedRequirement> list;
  for (const Requirement& r : requirements) {
    // Only the last entry is compared, so the yearly and monthly hours of a place share an entry
    // only when they are adjacent.
    if (list.empty() || list.back().category != r.category || list.back().level != r.level) {
      list.push_back({r.category, r.level, 0, 0});
    }
    (r.per == Per::Year ? list.back().yearTenths : list.back().monthTenths) = r.tenths;
  }
  return list;
}

std::string ListEntryText(const ListedRequirement& entry, const std::string& title) {
  const auto hours = [](int tenths) {
    return tenths == 0 ? std::string("    -") : FormatTenths("###.#", tenths);
  };
  std::string level(LevelText(entry.level));
  if (entry.level == 0) level = "ALL";
  return FormatWithMask("##", entry.category, 0) + " " + PadText(title, 4) + " " +
         PadText(level, 3) + " " + hours(entry.yearTenths) + " " + hours(entry.monthTenths);
}

int HoursSet(const std::vector<Requirement>& requirements, int category, int level, Per per) {
  for (const Requirement& r : requirements) {
    if (r.category == category && r.level == level && r.per == per) return r.tenths;
  }
  return 0;
}

SetResult SetHours(std::vector<Requirement> requirements, const Requirement& place) {
  SetResult result;
  const auto at = std::find_if(requirements.begin(), requirements.end(),
                               [&](const Requirement& r) { return SamePlace(r, place); });
  if (at != requirements.end()) {
    // Taken before the erase, which invalidates the iterator.
    result.oldValue = TenthsText(at->tenths);
    if (place.tenths == 0) {
      requirements.erase(at);
    } else {
      at->tenths = place.tenths;
    }
  } else if (place.tenths != 0) {
    requirements.push_back(place);
    // Erasing or overwriting keeps the order; only an added requirement needs sorting in.
    std::stable_sort(requirements.begin(), requirements.end(), RequirementBefore);
  }
  if (place.tenths != 0) result.newValue = TenthsText(place.tenths);
  // Empty stands for no requirement, so 160 set to 0 is a change, while 160 set to 160, or 0 where
  // none was set, is not.
  result.changed = result.oldValue != result.newValue;
  result.requirements = std::move(requirements);
  return result;
}

}  // namespace ft
