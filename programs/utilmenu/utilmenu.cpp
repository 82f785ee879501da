#include "programs/utilmenu/utilmenu.h"

#include "console/not_available.h"

namespace ft {
HandOver RunUtilMenu(Session& session) { return ProgramNotAvailable(session, "UTILMENU"); }
}  // namespace ft
