// Report 4: monthly activity by level and category, with the amounts at the pay rates.
#include "programs/rptmcatr/rptmcatr.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptMcatR(Session& session) {
  return RunReportProgram(session, HistoryReports, 4, RunCategoryReport);
}
}  // namespace ft
