#pragma once
// The message line after a printout: where the printout went, shown until
// the next key.
#include <string>
#include <string_view>

#include "form/form.h"

namespace ft {

// AskYesNo at (row, column) with message on the message line; the message
// is blanked as the first key is read, whatever the key. An empty message
// is AskYesNo alone. form's EntryStatus and CurrentField end as AskYesNo
// leaves them.
std::string AskYesNoUnderMessage(Form& form, int row, int column, std::string_view message);

}  // namespace ft
