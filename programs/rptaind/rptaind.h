#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTAIND.
HandOver RunRptAind(Session& session);
}  // namespace ft
