#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYMCATR.
HandOver RunCyMcatR(Session& session);
}  // namespace ft
