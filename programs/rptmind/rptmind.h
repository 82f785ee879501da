#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTMIND.
HandOver RunRptMind(Session& session);
}  // namespace ft
