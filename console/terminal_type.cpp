#include "console/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace ft {

TerminalType LookUpTerminalType(const char* term) {
  if (term == nullptr || *term == '\0') return TerminalType::NotSet;
  int error = 0;
  // With an error result given, setupterm says nothing and never exits.
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    return error == -1 || error == 0 ? TerminalType::Unknown : TerminalType::NoCursor;
  }
  const char* cup = tigetstr("cup");
  const bool places = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return places ? TerminalType::Usable : TerminalType::NoCursor;
}

namespace {

// The type as the message shows it: printable characters only and not at
// any length, so that a hostile TERM sends no control to the terminal.
std::string Shown(const std::string& term) {
  std::string shown;
  for (char c : term.substr(0, 40)) shown.push_back(c >= ' ' && c <= '~' ? c : '?');
  if (term.size() > 40) shown += "...";
  return shown;
}

}  // namespace

std::optional<std::string> TerminalRefusal(const std::string& term, TerminalType type) {
  const std::string advice =
      "; run firetrain in a terminal window (TERM=xterm-256color) or with --keys FILE";
  switch (type) {
    case TerminalType::Usable:
      return std::nullopt;
    case TerminalType::NotSet:
      return "TERM is not set, so the terminal type is not known and the cursor cannot be placed" +
             advice;
    case TerminalType::Unknown:
      return "the terminal type \"" + Shown(term) +
             "\" is not in the terminal database, so the cursor cannot be placed" + advice;
    case TerminalType::NoCursor:
      break;
  }
  return "the terminal type \"" + Shown(term) + "\" cannot place the cursor" + advice;
}

}  // namespace ft
