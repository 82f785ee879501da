#pragma once
// The IDs the files name, against the department they go into: which are
// new, and which cannot be taken.
#include <vector>

#include "tools/import/changes.h"
#include "tools/import/department.h"
#include "tools/import/faults.h"

namespace ft::importer {

// A department holds at most this many fire fighters (the ID index's size
// is a 16-bit number).
inline constexpr int MostFighters = 32767;

struct IdCheck {
  std::vector<int> newIds;  // ascending
  std::vector<Fault> faults;
};

// Every ID named is a master's of the department, or new. New IDs need a
// file with a name column to name them (an ID mistyped in a file of hours
// alone would otherwise make a fire fighter); an ID of a master marked
// deleted, or of more than one master, cannot be taken; and the department
// holds at most 32,767 fire fighters, so the new IDs beyond, in the order
// the files name them, are faults. Each fault is told where the files
// first name the ID.
IdCheck CheckIds(const Changes& changes, const Department& department);

}  // namespace ft::importer
