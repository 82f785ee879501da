/*
 * Clears first because ShowMessage erases nothing; whichever key is then read, control passes to
 * UTILMENU.
 */
#include "form/not_available.h"

#include <string>

#include "form/prompts.h"

namespace ft {

HandOver ProgramNotAvailable(Session& session, std::string_view program) {
  Form form(session.console);
  session.console.Clear();
  // A program name over 43 characters makes FitMessage shorten this line.
  ShowMessage(form, std::string(program) + " IS NOT AVAILABLE YET - PRESS ANY KEY");
  session.console.ReadKey();
  return {"UTILMENU"};
}

}  // namespace ft
