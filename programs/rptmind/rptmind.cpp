#include "programs/rptmind/rptmind.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptMind(Session& session) { return ProgramNotAvailable(session, "RPTMIND"); }
}  // namespace ft
