#include "programs/rptacatr/rptacatr.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptAcatR(Session& session) { return ProgramNotAvailable(session, "RPTACATR"); }
}  // namespace ft
