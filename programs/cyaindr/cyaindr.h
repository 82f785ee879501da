#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYAINDR.
HandOver RunCyAindR(Session& session);
}  // namespace ft
