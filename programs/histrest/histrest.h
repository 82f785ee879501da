#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program HISTREST.
HandOver RunHistRest(Session& session);
}  // namespace ft
