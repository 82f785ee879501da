#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTMCAT.
HandOver RunRptMcat(Session& session);
}  // namespace ft
