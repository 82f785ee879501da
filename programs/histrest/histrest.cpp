#include "programs/histrest/histrest.h"

#include "console/not_available.h"

namespace ft {
HandOver RunHistRest(Session& session) { return ProgramNotAvailable(session, "HISTREST"); }
}  // namespace ft
