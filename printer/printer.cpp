/*
 * Derives the names of kept printouts from Refused(), and cuts the lines held in memory into jobs
 * by noting how many there were at each job end.
 */
#include "printer/printer.h"

#include <algorithm>

namespace ft {

std::vector<std::string> Printer::Kept() const {
  std::vector<std::string> names;
  for (const KeptPrintout& kept : Refused()) names.push_back(kept.file);
  return names;
}

void MemoryPrinter::EndJob() {
  // The pending job begins where the last one ended: after jobEnds {3}, five lines leave lines[3]
  // and lines[4].
  const std::size_t ended = jobEnds.empty() ? 0 : jobEnds.back();
  lastJobPrinted_ = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(ended), lines.end(),
                                [](const std::string& line) { return line != FormFeedLine; });
  if (lines.size() > ended) jobEnds.push_back(lines.size());
}

void MemoryPrinter::EndRun() {
  EndJob();
  ++runsEnded;
}

std::string MemoryPrinter::Bytes() const {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace ft
