#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program MAINMENU.
HandOver RunMainMenu(Session& session);
}  // namespace ft
