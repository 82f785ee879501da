// Report 7 of the current training year: annual activity by level and category.
#include "programs/cyacat/cyacat.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyAcat(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 7, RunCategoryReport);
}
}  // namespace ft
