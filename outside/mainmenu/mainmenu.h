#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program MAINMENU.
HandOver RunMainMenu(Session& session);
}  // namespace ft
