#include "outside/sortnext/sortnext.h"

#include "console/not_available.h"

namespace ft {
HandOver RunSortNext(Session& session) { return ProgramNotAvailable(session, "SORTNEXT"); }
}  // namespace ft
