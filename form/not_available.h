#pragma once
// Placeholder body for a program that is not built yet: says so on the
// message line, waits for a key and returns to the utilities menu.
#include <string_view>

#include "form/form.h"
#include "form/session.h"

namespace ft {
HandOver ProgramNotAvailable(Session& session, std::string_view program);
}
