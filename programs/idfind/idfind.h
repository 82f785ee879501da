#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program IDFIND.
HandOver RunIdFind(Session& session);
}  // namespace ft
