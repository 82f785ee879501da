#include "outside/recsort/recsort.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRecSort(Session& session) { return ProgramNotAvailable(session, "RECSORT"); }
}  // namespace ft
