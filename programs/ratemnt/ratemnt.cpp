#include "programs/ratemnt/ratemnt.h"

#include "console/not_available.h"

namespace ft {
HandOver RunRateMnt(Session& session) { return ProgramNotAvailable(session, "RATEMNT"); }
}  // namespace ft
