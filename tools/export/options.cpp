#include "tools/export/options.h"

#if __has_include(<CLI/CLI.hpp>)
#include <CLI/CLI.hpp>
#else
#error "CLI11 not found: install the Debian package libcli11-dev"
#endif

#include <memory>
#include <string>

#include "records/shown_text.h"

namespace ft::exporter {

namespace {

constexpr const char* Usage =
    "usage: firetrain-export [--set current|history] [--year current|prior]\n"
    "                        [--wide] DIR\n";

constexpr const char* Description =
    "Writes the training hours of the department in the folder DIR to standard\n"
    "output as comma-separated values (RFC 4180, UTF-8): one row per hours cell\n"
    "that is not 0, or with --wide one row per fire fighter. No file is changed.";

// The usage line says the interface as it is, then what the program does.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App*, std::string) const override {
    return std::string(Usage) + "\n" + Description + "\n";
  }
};

constexpr const char* Footer =
    "Exit status: 0 done, 1 DIR is not a department or a file cannot be read,\n"
    "2 an option refused.";

}  // namespace

std::variant<ExportOptions, ExitNow> ParseExportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err) {
  CLI::App app{"", "firetrain-export"};
  app.set_version_flag("--version", std::string("firetrain-export ") + FT_VERSION,
                       "Print the version and exit");
  app.formatter(std::make_shared<HelpFormatter>());
  app.footer(Footer);
  std::string set = "current";
  std::string year = "current";
  ExportOptions options;
  app.add_option("--set", set,
                 "the set to read: current (KWR28..., the default)\nor history (HST28...)")
      ->check(CLI::IsMember({"current", "history"}))
      ->option_text("current|history");
  app.add_option("--year", year,
                 "the year of the detail records: current, with\n"
                 "the current rates (the default), or prior, with\n"
                 "the prior rates")
      ->check(CLI::IsMember({"current", "prior"}))
      ->option_text("current|prior");
  app.add_flag("--wide", options.wide, "one row per fire fighter instead of one per\nhours cell");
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
    // The error quotes the command line, which may hold anything.
    err << "firetrain-export: " << Escaped(e.what()) << "\n" << Usage;
    return ExitNow{2};
  }
  options.set = set == "history" ? &HistorySet : &CurrentSet;
  options.year = year == "prior" ? Year::Prior : Year::Current;
  return options;
}

}  // namespace ft::exporter
