#include "programs/rptmcat/rptmcat.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptMcat(Session& session) { return ProgramNotAvailable(session, "RPTMCAT"); }
}  // namespace ft
