#include "outside/mainmenu/mainmenu.h"

namespace ft {

// The main menu of the training system lies outside the utilities; reaching
// it ends the run normally.
HandOver RunMainMenu(Session&) { return {""}; }

}  // namespace ft
