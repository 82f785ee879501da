#pragma once
// What the purge shows: its title with the wait notice, the question for a
// marked master, and the refusal when the files do not hold every record of
// the masters that stay.
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "records/master.h"

namespace ft {

// Clears the screen and shows "ELIMINATING DELETED MASTERS" with "PLEASE WAIT".
void ShowPurgeWorking(Form& form);

// Shows the marked master's ID and name with "DELETE (Y/N) _" and takes the
// answer until it is exactly "Y" or "N"; true for "Y".
bool AskDeleteMaster(Form& form, const MasterRecord& master);

// Shows why nothing was changed and waits for Enter (or F1).
void ShowPurgeRefused(Form& form, const std::vector<std::string>& lines);

// Shows that the masters are removed with the message of a log that could
// not take them on row 24, and waits for Enter (or F1) before the sorts.
void ShowPurgeNotLogged(Form& form, std::string_view message);

}  // namespace ft
