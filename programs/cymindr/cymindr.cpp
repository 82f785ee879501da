// Report 2 of the current training year: monthly activity by individual, with rates.
#include "programs/cymindr/cymindr.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"
#include "reportframe/report_set.h"

namespace ft {
HandOver RunCyMindR(Session& session) {
  return RunReportProgram(session, CurrentYearReports, 2, RunIndividualReport);
}
}  // namespace ft
