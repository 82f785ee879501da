#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program PURGEDEL.
HandOver RunPurgeDel(Session& session);
}  // namespace ft
