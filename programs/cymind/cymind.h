#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYMIND.
HandOver RunCyMind(Session& session);
}  // namespace ft
