#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program BACKREST.
HandOver RunBackRest(Session& session);
}  // namespace ft
