#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program RATEMNT.
HandOver RunRateMnt(Session& session);
}  // namespace ft
