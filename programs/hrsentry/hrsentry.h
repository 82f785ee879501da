#pragma once
#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program HRSENTRY.
HandOver RunHrsEntry(Session& session);
}  // namespace ft
