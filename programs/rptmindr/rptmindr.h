#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RPTMINDR.
HandOver RunRptMindR(Session& session);
}  // namespace ft
