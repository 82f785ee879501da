#include "programs/purgedel/purgedel.h"

#include "console/not_available.h"

namespace ft {
HandOver RunPurgeDel(Session& session) { return ProgramNotAvailable(session, "PURGEDEL"); }
}  // namespace ft
