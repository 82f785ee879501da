#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTACATR.
HandOver RunRptAcatR(Session& session);
}  // namespace ft
