#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYMCAT.
HandOver RunCyMcat(Session& session);
}  // namespace ft
