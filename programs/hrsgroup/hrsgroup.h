#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program HRSGROUP.
HandOver RunHrsGroup(Session& session);
}  // namespace ft
