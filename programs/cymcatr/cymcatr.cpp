// Report 4 of the current training year: monthly activity by level and category, with rates.
#include "programs/cymcatr/cymcatr.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyMcatR(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 4, RunCategoryReport);
}
}  // namespace ft
