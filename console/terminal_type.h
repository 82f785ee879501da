#pragma once
// The check of the terminal type before the screen is touched: the screens
// are drawn by placing the cursor, so a terminal whose type cannot do that
// (TERM=dumb, an entry without cursor addressing, a type the terminal
// database does not know, no TERM at all) is refused with advice, instead of
// a garbled screen or the terminal library's own exit.
#include <optional>
#include <string>

namespace ft {

enum class TerminalType {
  Usable,    // its entry places the cursor
  NotSet,    // TERM is not set or empty
  Unknown,   // the terminal database has no entry of that name
  NoCursor,  // the entry has no cursor addressing
};

// Looks TERM up in the terminal database (without printing anything).
TerminalType LookUpTerminalType(const char* term);

// The message that refuses a terminal type, naming it and what to use
// instead; none for a usable one.
std::optional<std::string> TerminalRefusal(const std::string& term, TerminalType type);

}  // namespace ft
