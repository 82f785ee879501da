#include "programs/rptmenu/rptmenu.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRptMenu(Session& session) { return ProgramNotAvailable(session, "RPTMENU"); }
}  // namespace ft
