// Report 1 of the current training year: monthly activity by individual.
#include "programs/cymind/cymind.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyMind(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 1, RunIndividualReport);
}
}  // namespace ft
