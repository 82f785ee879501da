#include "programs/rptaindr/rptaindr.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptAindR(Session& session) { return ProgramNotAvailable(session, "RPTAINDR"); }
}  // namespace ft
