#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program FFMAINT.
HandOver RunFfMaint(Session& session);
}  // namespace ft
