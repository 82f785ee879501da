/*
 * Sorts the fire fighters the files name into those the department has, those that are new and
 * those refused with a fault. A first pass goes by how many masters carry the ID. The unknown ones
 * are then put in file order and measured against the room left, which can only be done once the
 * pass is over.
 */
#include "tools/import/id_checks.h"

#include <algorithm>
#include <string>

namespace ft::importer {

IdCheck CheckIds(const Changes& changes, const Department& department) {
  IdCheck check;
  std::vector<const FighterChanges*> fresh;
  for (const FighterChanges& f : changes.Fighters()) {
    const std::string id = std::to_string(f.id);
    const int masters = department.MastersWith(f.id);
    if (masters > 1) {
      check.faults.push_back({f.first, "id",
                              "ID " + id + " belongs to " + std::to_string(masters) +
                                  " masters of the department, so it cannot tell which is meant"});
      continue;
    }
    if (masters == 1) {
      // Records are numbered from 1 and deleted is indexed from 0, hence the subtraction.
      const auto s = static_cast<std::size_t>(department.RecordOf(f.id) - 1);
      if (department.deleted[s]) {
        check.faults.push_back({f.first, "id",
                                "ID " + id +
                                    " belongs to a master marked deleted (purge it first, from the "
                                    "utilities menu, to take the ID anew)"});
      }
      continue;
    }
    if (!f.nameColumn) {
      check.faults.push_back({f.first, "id",
                              "ID " + id +
                                  " is not a fire fighter of the department; a file with a name "
                                  "column adds it"});
      continue;
    }
    fresh.push_back(&f);
  }
  // The new ones in the order the files first name them, for the limit.
  std::stable_sort(
      fresh.begin(), fresh.end(),
      [](const FighterChanges* a, const FighterChanges* b) { return a->first < b->first; });
  // Never below zero, even for a department at its limit. With 32,765 masters room is 2, so the
  // third new ID (i = 2) is refused as fire fighter 32765 + 2 + 1 = 32768.
  const std::int64_t room = std::max<std::int64_t>(0, MostFighters - department.masters);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (static_cast<std::int64_t>(i) < room) {
      check.newIds.push_back(fresh[i]->id);
      continue;
    }
    check.faults.push_back(
        {fresh[i]->first, "id",
         "ID " + std::to_string(fresh[i]->id) + " would be fire fighter " +
             std::to_string(department.masters + static_cast<std::int64_t>(i) + 1) +
             ", and a department holds at most 32767"});
  }
  // Sorted by number only now, because the limit had to be applied in file order.
  std::sort(check.newIds.begin(), check.newIds.end());
  return check;
}

}  // namespace ft::importer
