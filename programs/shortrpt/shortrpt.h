#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program SHORTRPT.
HandOver RunShortRpt(Session& session);
}  // namespace ft
