#include "programs/rptacat/rptacat.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptAcat(Session& session) { return ProgramNotAvailable(session, "RPTACAT"); }
}  // namespace ft
