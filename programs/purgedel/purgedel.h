#pragma once
#include "form/form.h"
#include "form/session.h"
#include "programs/purgedel/purge_hooks.h"

namespace ft {
// The program PURGEDEL.
HandOver RunPurgeDel(Session& session);
// The same run with points at which a test can stop it.
HandOver PurgeDeletedMasters(Session& session, const PurgeHooks& hooks);
}  // namespace ft
