// Report 6: annual activity by individual, with the amounts at the pay rates.
#include "programs/rptaindr/rptaindr.h"

#include "reportframe/frame.h"
#include "reportframe/individual.h"

namespace ft {
HandOver RunRptAindR(Session& session) { return RunReportProgram(session, 6, RunIndividualReport); }
}  // namespace ft
