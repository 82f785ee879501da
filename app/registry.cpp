/*
 * Builds one table of every program the dispatcher can start and answers lookups by name from it.
 * The table is filled on the first call of Programs and then shared by the lookups, which scan it
 * from the top for an exact match. RunPrograms asks FindProgram for the function to call, while
 * RunOne uses the writes flag to choose how the department is held and the menu to fall back on
 * when a reader keeps a writing program out.
 */
#include "app/registry.h"

#include <array>
#include <cstddef>

#include "outside/recsort/recsort.h"
#include "outside/sortnext/sortnext.h"
#include "programs/backrest/backrest.h"
#include "programs/cyacat/cyacat.h"
#include "programs/cyacatr/cyacatr.h"
#include "programs/cyaind/cyaind.h"
#include "programs/cyaindr/cyaindr.h"
#include "programs/cymcat/cymcat.h"
#include "programs/cymcatr/cymcatr.h"
#include "programs/cymenu/cymenu.h"
#include "programs/cymind/cymind.h"
#include "programs/cymindr/cymindr.h"
#include "programs/ffmaint/ffmaint.h"
#include "programs/histrest/histrest.h"
#include "programs/hrsentry/hrsentry.h"
#include "programs/hrsgroup/hrsgroup.h"
#include "programs/idfind/idfind.h"
#include "programs/mainmenu/mainmenu.h"
#include "programs/purgedel/purgedel.h"
#include "programs/ratemnt/ratemnt.h"
#include "programs/reqmaint/reqmaint.h"
#include "programs/rptacat/rptacat.h"
#include "programs/rptacatr/rptacatr.h"
#include "programs/rptaind/rptaind.h"
#include "programs/rptaindr/rptaindr.h"
#include "programs/rptmcat/rptmcat.h"
#include "programs/rptmcatr/rptmcatr.h"
#include "programs/rptmenu/rptmenu.h"
#include "programs/rptmind/rptmind.h"
#include "programs/rptmindr/rptmindr.h"
#include "programs/shortrpt/shortrpt.h"
#include "programs/utilmenu/utilmenu.h"
#include "programs/yearend/yearend.h"
#include "reportframe/report_set.h"
#include "reportframe/reports.h"

namespace ft {

namespace {

// The report programs, report 1 first: each runs the report of its number.
constexpr std::array<ProgramFunction, ReportCount> ReportRuns{
    RunRptMind, RunRptMindR, RunRptMcat, RunRptMcatR,
    RunRptAind, RunRptAindR, RunRptAcat, RunRptAcatR,
};
// The same reports printed from the current training year.
constexpr std::array<ProgramFunction, ReportCount> CurrentYearReportRuns{
    RunCyMind, RunCyMindR, RunCyMcat, RunCyMcatR, RunCyAind, RunCyAindR, RunCyAcat, RunCyAcatR,
};

std::vector<ProgramEntry> ListPrograms() {
  std::vector<ProgramEntry> programs{
      {"MAINMENU", RunMainMenu, false, false, ""},
      {"FFMAINT", RunFfMaint, false, true, "MAINMENU"},
      {"HRSENTRY", RunHrsEntry, false, true, "MAINMENU"},
      {"HRSGROUP", RunHrsGroup, false, true, "MAINMENU"},
      {"REQMAINT", RunReqMaint, false, true, "MAINMENU"},
      {"SHORTRPT", RunShortRpt, false, false, "MAINMENU"},
      {"UTILMENU", RunUtilMenu},
      {"BACKREST", RunBackRest, false, true},
      {"YEAREND", RunYearEnd, false, true},
      {"RATEMNT", RunRateMnt, false, true},
      {"IDFIND", RunIdFind},
      {"PURGEDEL", RunPurgeDel, false, true},
      {"HISTREST", RunHistRest, false, true},
      {"RPTMENU", RunRptMenu},
  };
  // Report n pairs with index n - 1, so the function arrays must keep the order of the report
  // numbers.
  for (int n = 1; n <= ReportCount; ++n) {
    programs.push_back({ReportByNumber(n).program, ReportRuns[static_cast<std::size_t>(n - 1)]});
  }
  programs.push_back({CurrentYearReports.menu, RunCyMenu, false, false, "MAINMENU"});
  for (int n = 1; n <= ReportCount; ++n) {
    programs.push_back({ReportProgram(CurrentYearReports, n),
                        CurrentYearReportRuns[static_cast<std::size_t>(n - 1)], false, false,
                        "MAINMENU"});
  }
  // The stand-ins of the wider system.
  programs.push_back({"RECSORT", RunRecSort, true, true});
  programs.push_back({"SORTNEXT", RunSortNext, true, true});
  return programs;
}

}  // namespace

const std::vector<ProgramEntry>& Programs() {
  static const std::vector<ProgramEntry> programs = ListPrograms();
  return programs;
}

// Case matters here, so TakeProgram converts what the user typed to upper case first.
ProgramFunction FindProgram(std::string_view name) {
  for (const auto& entry : Programs()) {
    if (entry.name == name) return entry.run;
  }
  return nullptr;
}

bool WritesDepartment(std::string_view name) {
  for (const auto& entry : Programs()) {
    if (entry.name == name) return entry.writes;
  }
  // An unknown name counts as reading only; RunPrograms has turned such names away before this is
  // asked.
  return false;
}

std::string_view MenuOf(std::string_view name) {
  for (const auto& entry : Programs()) {
    if (entry.name == name) return entry.menu;
  }
  return EndOfRunProgram;
}

}  // namespace ft
