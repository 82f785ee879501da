#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTAINDR.
HandOver RunRptAindR(Session& session);
}  // namespace ft
