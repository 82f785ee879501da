// The terminal types refused before the screen is touched, and the message
// that names them.
#include "console/terminal_type.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ft {
namespace {

// The exit status of infocmp tells whether the terminal database has the entry. Where the command
// itself is absent the shell also returns nonzero, so the checks that depend on it are skipped,
// not failed.
bool Known(const std::string& term) {
  return std::system(("infocmp " + term + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(TerminalType, TypesThatCannotPlaceTheCursorAreTold) {
  // A null pointer is what getenv returns for an unset variable; an empty value counts the same.
  EXPECT_EQ(LookUpTerminalType(nullptr), TerminalType::NotSet);
  EXPECT_EQ(LookUpTerminalType(""), TerminalType::NotSet);
  EXPECT_EQ(LookUpTerminalType("no-such-terminal"), TerminalType::Unknown);
  // Installed databases differ, so a type is checked only where its entry exists.
  if (Known("dumb")) {
    EXPECT_EQ(LookUpTerminalType("dumb"), TerminalType::NoCursor);
  }
  if (Known("xterm")) {
    EXPECT_EQ(LookUpTerminalType("xterm"), TerminalType::Usable);
  }
}

// A usable type gives a result that tests false, the others a message. The last case keeps 40
// characters of the name: the escape becomes a question mark, "x?[2J" makes 5, and 35 of the 50
// y's follow before the dots.
TEST(TerminalType, TheRefusalNamesTheTypeAndWhatToUse) {
  const std::string advice =
      "; run firetrain in a terminal window (TERM=xterm-256color) or with --keys FILE";
  EXPECT_FALSE(TerminalRefusal("xterm", TerminalType::Usable));
  EXPECT_EQ(TerminalRefusal("dumb", TerminalType::NoCursor),
            "the terminal type \"dumb\" cannot place the cursor" + advice);
  EXPECT_EQ(TerminalRefusal("vt99", TerminalType::Unknown),
            "the terminal type \"vt99\" is not in the terminal database, so the cursor cannot be "
            "placed" +
                advice);
  EXPECT_EQ(TerminalRefusal("", TerminalType::NotSet),
            "TERM is not set, so the terminal type is not known and the cursor cannot be placed" +
                advice);
  // A hostile TERM reaches the terminal as printable characters, cut short.
  EXPECT_EQ(TerminalRefusal("x\x1b[2J" + std::string(50, 'y'), TerminalType::Unknown),
            "the terminal type \"x?[2J" + std::string(35, 'y') +
                "...\" is not in the terminal database, so the cursor cannot be placed" + advice);
}

}  // namespace
}  // namespace ft
