#include "programs/rptmcatr/rptmcatr.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptMcatR(Session& session) { return ProgramNotAvailable(session, "RPTMCATR"); }
}  // namespace ft
