#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RECSORT.
HandOver RunRecSort(Session& session);
}  // namespace ft
