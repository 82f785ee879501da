#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTMCATR.
HandOver RunRptMcatR(Session& session);
}  // namespace ft
