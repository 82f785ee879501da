#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RPTMINDR.
HandOver RunRptMindR(Session& session);
}  // namespace ft
