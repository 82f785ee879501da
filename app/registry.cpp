#include "app/registry.h"

#include "outside/mainmenu/mainmenu.h"
#include "outside/recsort/recsort.h"
#include "outside/sortnext/sortnext.h"
#include "programs/backrest/backrest.h"
#include "programs/histrest/histrest.h"
#include "programs/idfind/idfind.h"
#include "programs/purgedel/purgedel.h"
#include "programs/ratemnt/ratemnt.h"
#include "programs/rptacat/rptacat.h"
#include "programs/rptacatr/rptacatr.h"
#include "programs/rptaind/rptaind.h"
#include "programs/rptaindr/rptaindr.h"
#include "programs/rptmcat/rptmcat.h"
#include "programs/rptmcatr/rptmcatr.h"
#include "programs/rptmenu/rptmenu.h"
#include "programs/rptmind/rptmind.h"
#include "programs/rptmindr/rptmindr.h"
#include "programs/utilmenu/utilmenu.h"
#include "programs/yearend/yearend.h"

namespace ft {

const std::vector<ProgramEntry>& Programs() {
  static const std::vector<ProgramEntry> programs{
      {"UTILMENU", RunUtilMenu},
      {"BACKREST", RunBackRest, false, true},
      {"YEAREND", RunYearEnd, false, true},
      {"RATEMNT", RunRateMnt, false, true},
      {"IDFIND", RunIdFind},
      {"PURGEDEL", RunPurgeDel, false, true},
      {"HISTREST", RunHistRest, false, true},
      {"RPTMENU", RunRptMenu},
      {"RPTMIND", RunRptMind},
      {"RPTMINDR", RunRptMindR},
      {"RPTMCAT", RunRptMcat},
      {"RPTMCATR", RunRptMcatR},
      {"RPTAIND", RunRptAind},
      {"RPTAINDR", RunRptAindR},
      {"RPTACAT", RunRptAcat},
      {"RPTACATR", RunRptAcatR},
      {"MAINMENU", RunMainMenu, true},
      {"RECSORT", RunRecSort, true, true},
      {"SORTNEXT", RunSortNext, true, true},
  };
  return programs;
}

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
  return false;
}

}  // namespace ft
