/*
 * Turns the command line into ExportOptions, or into the ExitNow of a run that ends at parsing.
 * The options are declared first, with their checks and the exclusions between them. One parse
 * then fills the fields and the local strings bound to them, and only after it are the words of
 * --set, --year and --through turned into a file set, a year and a month.
 */
#include "tools/export/options.h"

#include <string>

#include "toolkit/command_line.h"

namespace ft::exporter {

namespace {

// The three forms mirror the exclusions declared below: --shortfalls goes with none of --set,
// --year, --wide and --xlsx, and --xlsx with neither --wide nor --bom. A change to one has to be
// made in the other.
constexpr const char* Usage =
    "usage: firetrain-export [--set current|history] [--year current|prior]\n"
    "                        [--wide] [--bom] DIR\n"
    "       firetrain-export --shortfalls [--through MONTH] [--bom] DIR\n"
    "       firetrain-export [--set current|history] [--year current|prior]\n"
    "                        --xlsx FILE DIR\n";

constexpr const char* Description =
    "Writes the training hours of the department in the folder DIR to standard\n"
    "output as comma-separated values (RFC 4180, UTF-8): one row per hours cell\n"
    "that is not 0, or with --wide one row per fire fighter; with --shortfalls one\n"
    "row per fire fighter and training requirement of REQUIRE.CSV not met in the\n"
    "current year; with --xlsx, both forms of the hours as the two sheets of a\n"
    "workbook in FILE instead. No file of the department is changed.";

constexpr const char* Footer =
    "Exit status: 0 done, 1 DIR is not a department, a file cannot be read,\n"
    "REQUIRE.CSV has faults (each told on standard error) or, with --xlsx, the\n"
    "workbook cannot be written to FILE, 2 an option refused.";

constexpr ToolText Text{"firetrain-export", Usage, Description, Footer};

// --shortfalls and its --through MONTH, which go with none of the options
// of the hours; the month as typed into through.
void AddShortfallOptions(CLI::App& app, ExportOptions& options, std::string& through) {
  CLI::Option* shortfalls = app.add_flag("--shortfalls", options.shortfalls,
                                         "who is behind the training requirements of\n"
                                         "REQUIRE.CSV, in the current year");
  // The month is read as decimal digits, 08 and 09 included.
  app.add_option("--through", through,
                 "the last calendar month counted (1-12), the\n"
                 "training year counted from July; default this month")
      ->check(CLI::Validator(
          [](std::string& month) -> std::string {
            // The limit of two characters keeps std::stoi within range, and digits alone rule out
            // signs and blanks: 08 passes as 8, while 0, 13 and 007 are refused.
            const bool digits = !month.empty() && month.size() <= 2 &&
                                month.find_first_not_of("0123456789") == std::string::npos;
            // An empty string tells CLI11 that the value is accepted; any other text is the error
            // shown.
            if (digits && std::stoi(month) >= 1 && std::stoi(month) <= 12) return "";
            return "Value " + month + " is not a month 1 to 12";
          },
          "MONTH"))
      ->needs(shortfalls)
      ->option_text("MONTH");
  // get_option throws for a name not yet added, so these four options must be declared before this
  // function is called. Only options that were typed count as excluded, so the defaults of --set
  // and --year do not clash with --shortfalls.
  for (const char* name : {"--set", "--year", "--wide"}) shortfalls->excludes(app.get_option(name));
  shortfalls->excludes(app.get_option("--xlsx"));
}

}  // namespace

std::variant<ExportOptions, ExitNow> ParseExportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err) {
  CLI::App app{"", Text.name};
  SetUpTool(app, Text);
  // The parser keeps references to these locals and to options and writes through them, so they
  // have to live until the parse is over. Their first values are the defaults for options left
  // out.
  std::string set = "current";
  std::string year = "current";
  ExportOptions options;
  std::string through;  // --through as typed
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
  CLI::Option* wide = app.add_flag("--wide", options.wide,
                                   "one row per fire fighter instead of one per\nhours cell");
  CLI::Option* bom = app.add_flag("--bom", options.bom,
                                  "write the UTF-8 byte-order mark first, so that a\n"
                                  "spreadsheet reads the names as UTF-8");
  // The workbook holds both forms, and its texts are UTF-8 by nature.
  app.add_option("--xlsx", options.xlsx,
                 "write a workbook to FILE instead: the rows on\n"
                 "its first sheet, the --wide rows on its second;\n"
                 "nothing goes to standard output")
      ->excludes(wide)
      ->excludes(bom)
      ->check(CLI::Validator(
          [](const std::string& file) { return file.empty() ? "names no file" : ""; }, "FILE"))
      ->option_text("FILE");
  AddShortfallOptions(app, options, through);
  app.add_option("DIR", options.dir, "the folder that holds the department")
      ->required()
      ->option_text(" ");
  // Nothing bound above is to be used before this returns without an exit.
  if (const auto exit = ParseToolCommandLine(app, Text, argc, argv, out, err)) return *exit;
  // IsMember has let through just two words for each option, so testing for one of them settles
  // the choice. The set is pointed to, not copied.
  options.set = set == "history" ? &HistorySet : &CurrentSet;
  options.year = year == "prior" ? Year::Prior : Year::Current;
  // Without --through the month stays 0, which stands for this month. A typed one has passed the
  // check, so std::stoi cannot throw here, and it reads base 10: 09 gives 9, not a bad octal
  // number.
  if (!through.empty()) options.through = std::stoi(through);
  return options;
}

}  // namespace ft::exporter
