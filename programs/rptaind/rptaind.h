#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTAIND.
HandOver RunRptAind(Session& session);
}  // namespace ft
