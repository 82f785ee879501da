#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTMIND.
HandOver RunRptMind(Session& session);
}  // namespace ft
