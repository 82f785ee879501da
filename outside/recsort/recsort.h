#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RECSORT.
HandOver RunRecSort(Session& session);
}  // namespace ft
