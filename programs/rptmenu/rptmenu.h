#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTMENU.
HandOver RunRptMenu(Session& session);
}  // namespace ft
