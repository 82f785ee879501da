/*
 * Turns the arguments of the command line into ImportOptions, or into an ExitNow when the run has
 * to end there. The options are declared to CLI11 bound to variables, ParseToolCommandLine fills
 * these, and the words among them are then made into enums and a delimiter character. So each
 * bound variable has to outlive the parse, and none holds the user's choice before it.
 */
#include "tools/import/options.h"

#include <string>

#include "toolkit/command_line.h"

namespace ft::importer {

namespace {

constexpr const char* Usage =
    "usage: firetrain-import [--year current|prior] [--replace | --merge] [--dry-run]\n"
    "                        [--encoding utf-8|cp1252|latin1] [--delimiter ,|;]\n"
    "                        DIR FILE.csv...\n";

constexpr const char* Description =
    "Reads the CSV files (the columns of firetrain-export: id,name for the roster;\n"
    "month,level,category,hours with rate for the hours; or a column per category\n"
    "with a month column) and puts what they give into the current set of the\n"
    "department in the folder DIR, in one replacement of its files. Every row is\n"
    "checked first: each fault is told as FILE:LINE: column: what is wrong, and\n"
    "then nothing is written.";

constexpr const char* Footer =
    "Exit status: 0 done (or nothing to change), 1 a fault in the files (nothing\n"
    "written) or DIR cannot take them, 2 an option refused.";

constexpr ToolText Text{"firetrain-import", Usage, Description, Footer};

}  // namespace

std::variant<ImportOptions, ExitNow> ParseImportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err) {
  CLI::App app{"", Text.name};
  SetUpTool(app, Text);
  ImportOptions options;
  std::string year = "current";
  bool merge = false;
  app.add_option("--year", year,
                 "the year the hours and rates go into: current\n"
                 "(the default) or prior")
      ->check(CLI::IsMember({"current", "prior"}))
      ->option_text("current|prior");
  // Kept so that --merge below can name it as the option it excludes; giving both makes the parse
  // fail.
  CLI::Option* replace = app.add_flag(
      "--replace", options.replace,
      "make the current set anew from the files: its fire\nfighters are those the files name");
  replace->option_text(" ");
  app.add_flag("--merge", merge,
               "put the files into the set, keeping every fire\n"
               "fighter and every value they do not name (the\n"
               "default)")
      ->excludes(replace)
      ->option_text(" ");
  app.add_flag("--dry-run", options.dryRun,
               "check the files and tell what would be added and\nchanged; write nothing");
  std::string encoding = "utf-8";
  app.add_option("--encoding", encoding,
                 "how the files were saved: utf-8 (the default,\n"
                 "with or without a byte-order mark), cp1252\n"
                 "(Windows-1252, as a spreadsheet saves CSV) or\n"
                 "latin1")
      ->check(CLI::IsMember({"utf-8", "cp1252", "latin1"}))
      ->option_text("utf-8|cp1252|latin1");
  std::string delimiter;
  app.add_option("--delimiter", delimiter,
                 "the field separator: , or ; (with decimal\n"
                 "commas); else a first line sep=, or sep=; or the\n"
                 "header says")
      ->check(CLI::IsMember({",", ";"}))
      ->option_text(",|;");
  // DIR takes the first bare argument and FILE.csv, bound to a vector, those after it; the order
  // of these two declarations decides which is which.
  app.add_option("DIR", options.dir, "the folder of the department")->required()->option_text(" ");
  app.add_option("FILE.csv", options.files, "the files to read, in order")
      ->required()
      ->option_text(" ");
  // Past this line the words are among those IsMember allows, so the last branch of each choice
  // below stands for current and utf-8 alone.
  if (const auto exit = ParseToolCommandLine(app, Text, argc, argv, out, err)) return *exit;
  options.year = year == "prior" ? Year::Prior : Year::Current;
  options.encoding = encoding == "cp1252"   ? Encoding::Cp1252
                     : encoding == "latin1" ? Encoding::Latin1
                                            : Encoding::Utf8;
  // Without the option, options.delimiter stays 0 and the separator is found file by file.
  if (!delimiter.empty()) options.delimiter = delimiter[0];
  // ReadFiles numbers the files in 16 bits: index 65536 would wrap to 0 and its faults be told of
  // the first file.
  if (options.files.size() > 65535) {
    return Refuse(Text, err, "at most 65535 files at once");
  }
  return options;
}

}  // namespace ft::importer
