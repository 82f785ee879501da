#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program SORTNEXT.
HandOver RunSortNext(Session& session);
}  // namespace ft
