// Report 6 of the current training year: annual activity by individual, with rates.
#include "programs/cyaindr/cyaindr.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyAindR(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 6, RunIndividualReport);
}
}  // namespace ft
