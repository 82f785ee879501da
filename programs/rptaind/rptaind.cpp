// Report 5: annual activity by individual.
#include "programs/rptaind/rptaind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"

namespace ft {
HandOver RunRptAind(Session& session) { return RunReportProgram(session, 5, RunIndividualReport); }
}  // namespace ft
