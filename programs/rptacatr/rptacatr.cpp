// Report 8: annual activity by level and category, with the amounts at the pay rates.
#include "programs/rptacatr/rptacatr.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptAcatR(Session& session) {
  return RunReportProgram(session, HistoryReports, 8, RunCategoryReport);
}
}  // namespace ft
