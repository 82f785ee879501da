#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RATEMNT.
HandOver RunRateMnt(Session& session);
}  // namespace ft
