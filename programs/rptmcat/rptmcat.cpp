// Report 3: monthly activity by level and category.
#include "programs/rptmcat/rptmcat.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunRptMcat(Session& session) {
  return RunReportProgram(session, HistoryReports, 3, RunCategoryReport);
}
}  // namespace ft
