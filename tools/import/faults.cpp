/*
 * Tells faults and notes as lines that name a file by its index in the log's list. AddInOrder
 * sorts the faults it is given and hands them to Add, so those are counted as well; a note leaves
 * the count alone.
 */
#include "tools/import/faults.h"

#include <algorithm>

#include "records/shown_text.h"
#include "tools/import/text.h"

namespace ft::importer {

namespace {

// A column is named by its heading, which a file may make as long as it likes.
constexpr std::size_t MostColumnBytes = 40;

}  // namespace

void Tell(std::ostream& out, std::string_view line) { out << Escaped(line) << "\n"; }

void FaultLog::Add(const Fault& fault) {
  ++count_;
  Tell(out_, Place(fault.at) + ": " + Cut(fault.column, MostColumnBytes) + ": " + fault.what);
}

void FaultLog::AddFile(std::uint16_t file, std::string_view what) {
  ++count_;
  Tell(out_, files_[file] + ": " + std::string(what));
}

void FaultLog::Note(std::uint16_t file, std::string_view what) const {
  Tell(out_, files_[file] + ": " + std::string(what));
}

void FaultLog::AddInOrder(std::vector<Fault> faults) {
  // The sort is stable, so faults of one line keep the order they were given in; places compare by
  // file first, then by line.
  std::stable_sort(faults.begin(), faults.end(),
                   [](const Fault& a, const Fault& b) { return a.at < b.at; });
  for (const Fault& fault : faults) Add(fault);
}

std::string FaultLog::Place(Source at) const {
  const std::string& file = at.file < files_.size() ? files_[at.file] : files_.back();
  return file + ":" + std::to_string(at.line);
}

}  // namespace ft::importer
