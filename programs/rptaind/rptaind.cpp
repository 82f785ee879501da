// Report 5: annual activity by individual.
#include "programs/rptaind/rptaind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptAind(Session& session) {
  return RunReportProgram(session, HistoryReports, 5, RunIndividualReport);
}
}  // namespace ft
