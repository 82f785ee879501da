// Report 2: monthly activity by individual, with the amounts at the pay rates.
#include "programs/rptmindr/rptmindr.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptMindR(Session& session) {
  return RunReportProgram(session, HistoryReports, 2, RunIndividualReport);
}
}  // namespace ft
