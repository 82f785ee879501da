#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYACAT.
HandOver RunCyAcat(Session& session);
}  // namespace ft
