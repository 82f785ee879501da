#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program REQMAINT.
HandOver RunReqMaint(Session& session);
}  // namespace ft
