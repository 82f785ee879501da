#pragma once
// The command line of firetrain:
//   firetrain [--printer DEST] [--printer-charset utf-8|latin1]
//             [--paper letter|a4] [--drive X=DIR]...
//             [--keys FILE [--screen FILE]] [PROGRAM]
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "printer/pdf_document.h"
#include "printer/printer_charset.h"
#include "printer/printer_destinations.h"

namespace ft {

struct Options {
  std::string printer = DefaultPrinterFile;
  // What the printer file and a print command receive.
  PrinterCharset printerCharset = PrinterCharset::Utf8;
  Paper paper = Paper::Letter;  // of the PDF files of "pdf:DIR"
  std::vector<std::pair<char, std::string>> drives;
  std::optional<std::string> keys;
  std::optional<std::string> screen;
  std::string program = "MAINMENU";
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  std::optional<Options> options;  // nullopt when refused
  std::string error;               // why it was refused
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace ft
