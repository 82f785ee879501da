#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program YEAREND.
HandOver RunYearEnd(Session& session);
}  // namespace ft
