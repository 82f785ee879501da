#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/registry.h"
#include "printer/pdf_printer.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

// The empty options member is what marks a refusal; the caller tests that, not the text.
ParsedOptions Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

std::string UpperCase(std::string text) {
  // toupper is undefined for negative values other than EOF, which a plain char can hold for bytes
  // above 127, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The programs a user starts: the system's own, not the stand-ins.
std::string ProgramNameList() {
  std::string list;
  for (const auto& entry : Programs()) {
    if (entry.standIn) continue;
    if (!list.empty()) list += ", ";
    list += entry.name;
  }
  return list;
}

}  // namespace

std::string UsageText() {
  return "usage: firetrain [--printer DEST] [--printer-charset utf-8|latin1]\n"
         "                 [--paper letter|a4] [--drive X=DIR]...\n"
         "                 [--keys FILE [--screen FILE]] [PROGRAM]\n"
         "  --printer DEST  where printed lines go: a file they are appended to (default\n"
         "                  PRINTER.TXT), |COMMAND given each report and list as a job,\n"
         "                  or pdf:DIR, each report and list a new PDF file in DIR\n"
         "  --printer-charset CHARSET\n"
         "                  what the printer file or command receives: utf-8 (default)\n"
         "                  or latin1, the bytes of the data files\n"
         "  --paper SIZE    the paper of the PDF files: letter (default) or a4\n"
         "  --drive X=DIR   diskette drive X (A to P) is the directory DIR (default drives/X)\n"
         "  --keys FILE     read the key presses from FILE, draw on a virtual screen\n"
         "  --screen FILE   with --keys: write the last screen to FILE at the end\n"
         "  --help, --version\n"
         "PROGRAM is the program to start (default MAINMENU, the main menu), in any case.\n";
}

namespace {

// Takes the value of --printer-charset into options; the refusal when it
// names no charset, empty otherwise.
std::string TakeCharset(const std::optional<std::string>& value, Options& options) {
  if (!value) return "--printer-charset needs utf-8 or latin1";
  const std::optional<PrinterCharset> charset = PrinterCharsetNamed(*value);
  if (!charset) return "--printer-charset " + *value + ": the charset is utf-8 or latin1";
  options.printerCharset = *charset;
  return "";
}

// Each Take... below takes the value of one option into options and returns
// the refusal when the value cannot be taken, empty otherwise; a missing
// value is std::nullopt.
using Value = std::optional<std::string>;

// Throws FileFault when the path cannot be looked at.
std::string TakePrinter(const Value& v, Options& options) {
  if (!v || v->empty()) return "--printer needs a file or |COMMAND";
  if ((*v)[0] == '|') {
    if (v->find_first_not_of(' ', 1) == std::string::npos) {
      return "--printer |COMMAND needs a command after the bar";
    }
  } else if (const std::optional<std::string> folder = PdfFolderOf(*v)) {
    // Told at once, like a drive's folder, rather than at the first report.
    if (folder->empty()) return "--printer pdf:DIR needs a folder after the colon";
    const std::string fault = PdfFolderFault(*folder);
    if (!fault.empty()) return "--printer " + *v + ": " + fault;
  } else {
    const std::filesystem::path path(*v);
    const auto parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (StateOf(parent).kind != FileKind::Folder) {
      return "--printer " + *v + ": the folder " + parent.string() + " does not exist";
    }
    if (StateOf(path).kind == FileKind::Folder)
      return "--printer " + *v + " is a folder, not a file";
  }
  options.printer = *v;
  return "";
}

std::string TakePaper(const Value& v, Options& options) {
  if (!v) return "--paper needs letter or a4";
  // In any case, as the program names are: "A4", "Letter".
  std::string size = *v;
  for (char& c : size) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (size == "letter") {
    options.paper = Paper::Letter;
  } else if (size == "a4") {
    options.paper = Paper::A4;
  } else {
    return "--paper " + *v + ": the paper is letter or a4";
  }
  return "";
}

// Throws FileFault when the folder cannot be looked at.
std::string TakeDrive(const Value& v, Options& options) {
  if (!v || v->size() < 3 || (*v)[1] != '=') {
    return "--drive needs X=DIR, a drive letter A to P and a folder";
  }
  const char letter = (*v)[0];
  if (letter < 'A' || letter > 'P') {
    return "--drive " + *v + ": the drive letter must be A to P (upper case)";
  }
  // A folder named by hand is the user's: it is not made here, so that a
  // mistyped name is told at once rather than found empty at a restore.
  const std::string folder = v->substr(2);
  const FileKind kind = StateOf(folder).kind;
  if (kind == FileKind::None) return "--drive " + *v + ": the folder " + folder + " does not exist";
  if (kind != FileKind::Folder) return "--drive " + *v + ": " + folder + " is not a folder";
  options.drives.emplace_back(letter, folder);
  return "";
}

std::string TakeKeys(const Value& v, Options& options) {
  if (!v || v->empty()) return "--keys needs a file";
  if (StateOf(*v).kind != FileKind::File) return "--keys " + *v + ": no such file";
  options.keys = *v;
  return "";
}

std::string TakeScreen(const Value& v, Options& options) {
  if (!v || v->empty()) return "--screen needs a file";
  options.screen = *v;
  return "";
}

// The program to start, in any case.
std::string TakeProgram(const std::string& arg, Options& options, bool& programGiven) {
  if (programGiven) return "only one PROGRAM may be named";
  const std::string program = UpperCase(arg);
  if (FindProgram(program) == nullptr) {
    return "\"" + arg + "\" is not a program of the system; the programs are " + ProgramNameList();
  }
  options.program = program;
  programGiven = true;
  return "";
}

// The options that take a value, by name.
struct ValueOption {
  const char* name;
  std::string (*take)(const Value&, Options&);
};
constexpr ValueOption ValueOptions[] = {
    {"--printer", TakePrinter}, {"--printer-charset", TakeCharset},
    {"--paper", TakePaper},     {"--drive", TakeDrive},
    {"--keys", TakeKeys},       {"--screen", TakeScreen},
};

// The options that go only with others; empty when they all go together.
std::string WhatDoesNotGoTogether(const Options& options, const std::vector<std::string>& given) {
  const auto was = [&](const char* name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  if (options.screen && !options.keys) return "--screen goes with --keys";
  if (was("--paper") && !PdfFolderOf(options.printer)) return "--paper goes with --printer pdf:DIR";
  // The PDF shows the letters themselves, whatever the charset.
  if (was("--printer-charset") && PdfFolderOf(options.printer)) {
    return "--printer-charset goes with a printer file or |COMMAND, not pdf:DIR";
  }
  return "";
}

// Throws FileFault when a path named in an option cannot be looked at.
ParsedOptions ParseArguments(const std::vector<std::string>& args) {
  Options options;
  bool programGiven = false;
  std::vector<std::string> given;  // the options with a value, as given
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto option = std::find_if(std::begin(ValueOptions), std::end(ValueOptions),
                                     [&](const ValueOption& o) { return arg == o.name; });
    std::string refusal;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (option != std::end(ValueOptions)) {
      const Value value = i + 1 < args.size() ? Value(args[++i]) : std::nullopt;
      refusal = option->take(value, options);
      given.push_back(arg);
    } else if (!arg.empty() && arg[0] == '-') {
      refusal = "unknown option " + arg;
    } else {
      refusal = TakeProgram(arg, options, programGiven);
    }
    if (!refusal.empty()) return Refuse(refusal);
  }
  const std::string apart = WhatDoesNotGoTogether(options, given);
  if (!apart.empty()) return Refuse(apart);
  return {options, ""};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  try {
    return ParseArguments(args);
  } catch (const FileFault& fault) {
    // A folder on the way that cannot be searched, a loop of links: the
    // fault names the file.
    return Refuse(fault.what());
  }
}

}  // namespace ft
