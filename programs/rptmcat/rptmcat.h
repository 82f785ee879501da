#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTMCAT.
HandOver RunRptMcat(Session& session);
}  // namespace ft
