/*
 * Joins the kept lines into the bytes a printer receives.
 */
#include "console/printer.h"

namespace ft {

std::string MemoryPrinter::Bytes() const {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace ft
