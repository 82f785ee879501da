// Report 1: monthly activity by individual.
#include "programs/rptmind/rptmind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptMind(Session& session) {
  return RunReportProgram(session, HistoryReports, 1, RunIndividualReport);
}
}  // namespace ft
