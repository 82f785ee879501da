/*
 * Turns the arguments of the check into a CheckOptions, or into an ExitNow when the run is to end
 * at once. The help texts are gathered in one ToolText, which both the set-up of the parser and
 * the parse call take. The parser is bound to local variables and fills them while it parses, so
 * their values count only after that call.
 */
#include "tools/check/options.h"

#include <string>

#include "toolkit/command_line.h"

namespace ft::checker {

namespace {

constexpr const char* Usage = "usage: firetrain-check [--set current|history] DIR\n";

constexpr const char* Description =
    "Reads the department in the folder DIR and reports on standard output what\n"
    "is wrong with its files, one line each, naming the file and the record.\n"
    "Without --set it checks the current set, and the history set when any of\n"
    "its files is there. No file is changed.";

constexpr const char* Footer =
    "Exit status: 0 the files are sound, 1 something is wrong (the lines say what),\n"
    "2 the check cannot run (an option refused, DIR cannot be read or is in use).";

constexpr ToolText Text{"firetrain-check", Usage, Description, Footer};

}  // namespace

std::variant<CheckOptions, ExitNow> ParseCheckOptions(int argc, const char* const* argv,
                                                      std::ostream& out, std::ostream& err) {
  CLI::App app{"", Text.name};
  SetUpTool(app, Text);
  std::string set;
  CheckOptions options;
  app.add_option("--set", set,
                 "the set to check: current (KWR28... with the\n"
                 "name directory ALF28001.DAT) or history\n"
                 "(HST28...); both when not given")
      ->check(CLI::IsMember({"current", "history"}))
      ->option_text("current|history");
  app.add_option("DIR", options.dir, "the folder that holds the department")
      ->required()
      ->option_text(" ");
  // A value here ends the call before the options are looked at.
  if (const auto exit = ParseToolCommandLine(app, Text, argc, argv, out, err)) return *exit;
  // Without --set the string stays empty, neither line matches and sets keeps its default, Both.
  if (set == "current") options.sets = SetChoice::Current;
  if (set == "history") options.sets = SetChoice::History;
  return options;
}

}  // namespace ft::checker
