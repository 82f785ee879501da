#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTMENU.
HandOver RunRptMenu(Session& session);
}  // namespace ft
