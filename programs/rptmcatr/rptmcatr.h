#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTMCATR.
HandOver RunRptMcatR(Session& session);
}  // namespace ft
