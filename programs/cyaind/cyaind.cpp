// Report 5 of the current training year: annual activity by individual.
#include "programs/cyaind/cyaind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyAind(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 5, RunIndividualReport);
}
}  // namespace ft
