#include "programs/rptmindr/rptmindr.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptMindR(Session& session) { return ProgramNotAvailable(session, "RPTMINDR"); }
}  // namespace ft
