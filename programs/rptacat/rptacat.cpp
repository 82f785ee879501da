// Report 7: annual activity by level and category.
#include "programs/rptacat/rptacat.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptAcat(Session& session) {
  return RunReportProgram(session, HistoryReports, 7, RunCategoryReport);
}
}  // namespace ft
