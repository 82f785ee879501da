#include "tools/check/options.h"

#include "records/shown_text.h"

#if __has_include(<CLI/CLI.hpp>)
#include <CLI/CLI.hpp>
#else
#error "CLI11 not found: install the Debian package libcli11-dev"
#endif

#include <memory>
#include <string>

namespace ft::checker {

namespace {

constexpr const char* Usage = "usage: firetrain-check [--set current|history] DIR\n";

constexpr const char* Description =
    "Reads the department in the folder DIR and reports on standard output what\n"
    "is wrong with its files, one line each, naming the file and the record.\n"
    "Without --set it checks the current set, and the history set when any of\n"
    "its files is there. No file is changed.";

// The usage line says the interface as it is, then what the program does.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App*, std::string) const override {
    return std::string(Usage) + "\n" + Description + "\n";
  }
};

constexpr const char* Footer =
    "Exit status: 0 the files are sound, 1 something is wrong (the lines say what),\n"
    "2 the check cannot run (an option refused, DIR cannot be read or is in use).";

}  // namespace

std::variant<CheckOptions, ExitNow> ParseCheckOptions(int argc, const char* const* argv,
                                                      std::ostream& out, std::ostream& err) {
  CLI::App app{"", "firetrain-check"};
  app.set_version_flag("--version", std::string("firetrain-check ") + FT_VERSION,
                       "Print the version and exit");
  app.formatter(std::make_shared<HelpFormatter>());
  app.footer(Footer);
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
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return ExitNow{0};
  } catch (const CLI::ParseError& e) {
    err << "firetrain-check: " << Escaped(e.what()) << "\n" << Usage;
    return ExitNow{2};
  }
  if (set == "current") options.sets = SetChoice::Current;
  if (set == "history") options.sets = SetChoice::History;
  return options;
}

}  // namespace ft::checker
