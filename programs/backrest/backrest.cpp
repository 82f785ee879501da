#include "programs/backrest/backrest.h"

#include "console/not_available.h"

namespace ft {
HandOver RunBackRest(Session& session) { return ProgramNotAvailable(session, "BACKREST"); }
}  // namespace ft
