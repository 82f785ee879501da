#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program BACKREST.
HandOver RunBackRest(Session& session);
}  // namespace ft
