#include "programs/rptaind/rptaind.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptAind(Session& session) { return ProgramNotAvailable(session, "RPTAIND"); }
}  // namespace ft
