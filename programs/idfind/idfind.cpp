#include "programs/idfind/idfind.h"

#include "console/not_available.h"

namespace ft {
HandOver RunIdFind(Session& session) { return ProgramNotAvailable(session, "IDFIND"); }
}  // namespace ft
