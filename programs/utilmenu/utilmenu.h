#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program UTILMENU.
HandOver RunUtilMenu(Session& session);
}  // namespace ft
