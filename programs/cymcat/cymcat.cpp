// Report 3 of the current training year: monthly activity by level and category.
#include "programs/cymcat/cymcat.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyMcat(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 3, RunCategoryReport);
}
}  // namespace ft
