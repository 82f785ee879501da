#pragma once
// The files named on the command line read row by row into the changes
// they give, every field checked; each fault is told as it is found.
#include <string>
#include <vector>

#include "tools/import/changes.h"
#include "tools/import/faults.h"

namespace ft::importer {

// Reads the files, in order, into changes. A file that cannot be opened
// or read (missing, a folder, a read error) is a fault of its own.
void ReadFiles(const std::vector<std::string>& files, Changes& changes, FaultLog& log);

}  // namespace ft::importer
