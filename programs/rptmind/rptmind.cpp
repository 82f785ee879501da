// Report 1: monthly activity by individual.
#include "programs/rptmind/rptmind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"

namespace ft {
HandOver RunRptMind(Session& session) { return RunReportProgram(session, 1, RunIndividualReport); }
}  // namespace ft
