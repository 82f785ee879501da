// Report 8 of the current training year: annual activity by level and category, with rates.
#include "programs/cyacatr/cyacatr.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyAcatR(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 8, RunCategoryReport);
}
}  // namespace ft
