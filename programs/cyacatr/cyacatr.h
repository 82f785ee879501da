#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYACATR.
HandOver RunCyAcatR(Session& session);
}  // namespace ft
