#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTACATR.
HandOver RunRptAcatR(Session& session);
}  // namespace ft
