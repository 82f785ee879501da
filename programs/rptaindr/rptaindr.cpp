// Report 6: annual activity by individual, with the amounts at the pay rates.
#include "programs/rptaindr/rptaindr.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptAindR(Session& session) {
  return RunReportProgram(session, HistoryReports, 6, RunIndividualReport);
}
}  // namespace ft
