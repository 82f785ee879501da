#pragma once
#include "console/form.h"
#include "console/session.h"

namespace ft {
// The program HISTREST.
HandOver RunHistRest(Session& session);
}  // namespace ft
