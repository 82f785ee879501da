// Report 7: annual activity by level and category.
#include "programs/rptacat/rptacat.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"

namespace ft {
HandOver RunRptAcat(Session& session) { return RunReportProgram(session, 7, RunCategoryReport); }
}  // namespace ft
