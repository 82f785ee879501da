/*
 * Records printed lines in memory, ending a job only when lines came since the last end, so EndRun
 * after EndJob adds none.
 */
#include "storage/printer.h"

namespace ft {

void MemoryPrinter::EndJob() {
  const std::size_t ended = jobEnds.empty() ? 0 : jobEnds.back();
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
