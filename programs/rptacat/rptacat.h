#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTACAT.
HandOver RunRptAcat(Session& session);
}  // namespace ft
