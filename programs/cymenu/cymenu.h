#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYMENU.
HandOver RunCyMenu(Session& session);
}  // namespace ft
