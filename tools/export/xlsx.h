#pragma once
// firetrain-export --xlsx FILE: the export as a workbook. Its first sheet,
// "cells", holds the rows of the CSV (one per hours cell that is not 0),
// its second, "fire fighters", the rows of --wide (one per fire fighter),
// in the CSV's columns and order, the numbers as numbers.
#include <cstdint>
#include <filesystem>

#include "tools/export/export_set.h"

namespace ft::exporter {

// The rows a sheet holds, the headings among them.
inline constexpr std::uint32_t SheetRows = 1048576;

// Writes the workbook of the set into a new file beside path (path with
// ".NEW" behind it), which then replaces what stood at path; a run stopped
// before (a full disk, a kill) leaves path as it was. A path that names a
// folder, or anything but a plain file, or whose folder is not there, is
// refused; so is one in departmentDir, the set's folder, whose name does
// not end in ".xlsx". Throws ExportFault, naming the file, when the
// workbook cannot be written; sheetRows is the rows each sheet may hold.
void WriteWorkbook(ExportSet& set, const std::filesystem::path& path,
                   const std::filesystem::path& departmentDir, std::uint32_t sheetRows = SheetRows);

}  // namespace ft::exporter
