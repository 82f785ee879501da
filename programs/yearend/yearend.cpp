#include "programs/yearend/yearend.h"

#include "console/not_available.h"

namespace ft {
HandOver RunYearEnd(Session& session) { return ProgramNotAvailable(session, "YEAREND"); }
}  // namespace ft
