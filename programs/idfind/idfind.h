#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program IDFIND.
HandOver RunIdFind(Session& session);
}  // namespace ft
