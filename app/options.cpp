#include "app/options.h"

#include <cctype>
#include <filesystem>

#include "app/registry.h"
#include "printer/pdf_printer.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

ParsedOptions Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

std::string UpperCase(std::string text) {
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
         "PROGRAM is the program to start (default UTILMENU), in any case.\n";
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

// Throws FileFault when a path named in an option cannot be looked at.
ParsedOptions ParseArguments(const std::vector<std::string>& args) {
  Options options;
  bool programGiven = false;
  bool paperGiven = false;
  bool charsetGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* option) -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      (void)option;
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--printer") {
      auto v = value("--printer");
      if (!v || v->empty()) return Refuse("--printer needs a file or |COMMAND");
      if ((*v)[0] == '|') {
        if (v->find_first_not_of(' ', 1) == std::string::npos) {
          return Refuse("--printer |COMMAND needs a command after the bar");
        }
      } else if (const std::optional<std::string> folder = PdfFolderOf(*v)) {
        // Told at once, like a drive's folder, rather than at the first report.
        if (folder->empty()) return Refuse("--printer pdf:DIR needs a folder after the colon");
        const std::string fault = PdfFolderFault(*folder);
        if (!fault.empty()) return Refuse("--printer " + *v + ": " + fault);
      } else {
        const std::filesystem::path path(*v);
        const auto parent =
            path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        if (StateOf(parent).kind != FileKind::Folder) {
          return Refuse("--printer " + *v + ": the folder " + parent.string() + " does not exist");
        }
        if (StateOf(path).kind == FileKind::Folder) {
          return Refuse("--printer " + *v + " is a folder, not a file");
        }
      }
      options.printer = *v;
    } else if (arg == "--printer-charset") {
      const std::string refusal = TakeCharset(value("--printer-charset"), options);
      if (!refusal.empty()) return Refuse(refusal);
      charsetGiven = true;
    } else if (arg == "--paper") {
      auto v = value("--paper");
      // In any case, as the program names are: "A4", "Letter".
      std::string size = v ? *v : std::string();
      for (char& c : size) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (v && size == "letter") {
        options.paper = Paper::Letter;
      } else if (v && size == "a4") {
        options.paper = Paper::A4;
      } else if (!v) {
        return Refuse("--paper needs letter or a4");
      } else {
        return Refuse("--paper " + *v + ": the paper is letter or a4");
      }
      paperGiven = true;
    } else if (arg == "--drive") {
      auto v = value("--drive");
      if (!v || v->size() < 3 || (*v)[1] != '=') {
        return Refuse("--drive needs X=DIR, a drive letter A to P and a folder");
      }
      const char letter = (*v)[0];
      if (letter < 'A' || letter > 'P') {
        return Refuse("--drive " + *v + ": the drive letter must be A to P (upper case)");
      }
      // A folder named by hand is the user's: it is not made here, so that a
      // mistyped name is told at once rather than found empty at a restore.
      const std::string folder = v->substr(2);
      const FileKind kind = StateOf(folder).kind;
      if (kind == FileKind::None) {
        return Refuse("--drive " + *v + ": the folder " + folder + " does not exist");
      }
      if (kind != FileKind::Folder) {
        return Refuse("--drive " + *v + ": " + folder + " is not a folder");
      }
      options.drives.emplace_back(letter, folder);
    } else if (arg == "--keys") {
      auto v = value("--keys");
      if (!v || v->empty()) return Refuse("--keys needs a file");
      if (StateOf(*v).kind != FileKind::File) {
        return Refuse("--keys " + *v + ": no such file");
      }
      options.keys = *v;
    } else if (arg == "--screen") {
      auto v = value("--screen");
      if (!v || v->empty()) return Refuse("--screen needs a file");
      options.screen = *v;
    } else if (!arg.empty() && arg[0] == '-') {
      return Refuse("unknown option " + arg);
    } else {
      if (programGiven) return Refuse("only one PROGRAM may be named");
      const std::string program = UpperCase(arg);
      if (FindProgram(program) == nullptr) {
        return Refuse("\"" + arg + "\" is not a program of the system; the programs are " +
                      ProgramNameList());
      }
      options.program = program;
      programGiven = true;
    }
  }
  if (options.screen && !options.keys) return Refuse("--screen goes with --keys");
  if (paperGiven && !PdfFolderOf(options.printer)) {
    return Refuse("--paper goes with --printer pdf:DIR");
  }
  // The PDF shows the letters themselves, whatever the charset.
  if (charsetGiven && PdfFolderOf(options.printer)) {
    return Refuse("--printer-charset goes with a printer file or |COMMAND, not pdf:DIR");
  }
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
