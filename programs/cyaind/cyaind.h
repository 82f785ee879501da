#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYAIND.
HandOver RunCyAind(Session& session);
}  // namespace ft
