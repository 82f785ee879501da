#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program UTILMENU.
HandOver RunUtilMenu(Session& session);
}  // namespace ft
