// Report 8: annual activity by level and category, with the amounts at the pay rates.
#include "programs/rptacatr/rptacatr.h"

#include "reportframe/category.h"
#include "reportframe/frame.h"

namespace ft {
HandOver RunRptAcatR(Session& session) { return RunReportProgram(session, 8, RunCategoryReport); }
}  // namespace ft
