#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program YEAREND.
HandOver RunYearEnd(Session& session);
}  // namespace ft
