#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program SORTNEXT.
HandOver RunSortNext(Session& session);
}  // namespace ft
