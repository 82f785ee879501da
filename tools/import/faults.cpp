/*
 * Writes each fault to the stream as it is added and counts it; AddInOrder first sorts a batch by
 * file and line.
 */
#include "tools/import/faults.h"

#include <algorithm>

namespace ft::importer {

void FaultLog::Add(const Fault& fault) {
  ++count_;
  out_ << Place(fault.at) << ": " << fault.column << ": " << fault.what << "\n";
}

void FaultLog::AddFile(std::uint16_t file, std::string_view what) {
  ++count_;
  out_ << files_[file] << ": " << what << "\n";
}

void FaultLog::AddInOrder(std::vector<Fault> faults) {
  std::stable_sort(faults.begin(), faults.end(),
                   [](const Fault& a, const Fault& b) { return a.at < b.at; });
  for (const Fault& fault : faults) Add(fault);
}

std::string FaultLog::Place(Source at) const {
  // A file number past the list falls back to the last name, so the list must not be empty.
  const std::string& file = at.file < files_.size() ? files_[at.file] : files_.back();
  return file + ":" + std::to_string(at.line);
}

}  // namespace ft::importer
