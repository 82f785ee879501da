#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program CYMINDR.
HandOver RunCyMindR(Session& session);
}  // namespace ft
