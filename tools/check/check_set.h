#pragma once
// One set of a department checked: its files as wholes, the control record,
// the counters, the masters, the files parallel to them, both indexes and,
// for the current set, the name directory. Every file is read once, from
// its first record to its last; only the masters' IDs and names and one
// number per master for each index are held while the others are read.
#include <filesystem>
#include <string_view>

#include "records/files.h"
#include "tools/check/report.h"

namespace ft::checker {

// setName: "current" or "history", as the lines name the set.
void CheckSet(const std::filesystem::path& dir, const FileSet& set, std::string_view setName,
              bool withDirectory, Report& report);

}  // namespace ft::checker
