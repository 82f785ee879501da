#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTAINDR.
HandOver RunRptAindR(Session& session);
}  // namespace ft
