/*
 * Opens a set and runs the checks over it in a fixed order, because later ones need what earlier
 * ones return: the masters go to the checks of the summary, rates, detail and both indexes, and
 * the starts found in the name index go to the directory check. One FieldCheck serves the whole
 * set, so its remembered answers carry over from file to file.
 */
#include "tools/check/check_set.h"

#include "tools/check/control_check.h"
#include "tools/check/counters_check.h"
#include "tools/check/directory_check.h"
#include "tools/check/encodings.h"
#include "tools/check/index_check.h"
#include "tools/check/masters.h"
#include "tools/check/parallel.h"
#include "tools/check/set_files.h"

namespace ft::checker {

void CheckSet(const std::filesystem::path& dir, const FileSet& set, std::string_view setName,
              bool withDirectory, Report& report) {
  OpenedSet opened = OpenSet(dir, set, setName, withDirectory, report);
  if (!opened.absent) {
    FieldCheck fields;
    CheckControl(opened.control, fields, report);
    CheckCounters(opened, report);
    const std::optional<MasterTable> masters = CheckMasters(opened.master, fields, report);
    CheckSummary(opened.summary, masters, set.master, report);
    CheckRates(opened.rates, masters, set.master, fields, report);
    CheckDetail(opened.detail, masters, set.master, fields, report);
    CheckIdIndex(opened.idIndex, masters, fields, report);
    const std::optional<NameStarts> starts =
        CheckNameIndex(opened.nameIndex, masters, fields, report);
    if (withDirectory) CheckDirectory(opened.directory, starts, set.nameIndex, fields, report);
  }
  // Reached for an absent set too, so each call ends in one Summarize.
  report.Summarize();
}

}  // namespace ft::checker
