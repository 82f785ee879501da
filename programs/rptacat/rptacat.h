#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTACAT.
HandOver RunRptAcat(Session& session);
}  // namespace ft
