#pragma once
// Files that give more values than the import holds at once, read again a
// part at a time: the fire fighters in the order the new set is written
// (the masters of the set, then those added, then any the set cannot take)
// cut into parts whose values fit the budget, each part's values read by
// one more reading of the files and settled on their own, as every check
// across rows holds within one ID.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/import/apply.h"
#include "tools/import/changes.h"
#include "tools/import/department.h"
#include "tools/import/faults.h"
#include "tools/import/options.h"

namespace ft::importer {

// Values of a part given differently (Parts::Faults tells them).
struct FaultsInPart {};

class Parts {
 public:
  // The parts of what the first reading (whole, which kept no values)
  // found, going into the department into with the new IDs newIds; that
  // reading told faults of its rows. hooks hear "part read" after each
  // reading of a part.
  Parts(const ImportOptions& options, const Changes& whole, const Department& into,
        const std::vector<int>& newIds, std::int64_t budget, std::int64_t faults,
        const ImportHooks& hooks);

  // The changes of the part that holds position p (1 to the masters of the
  // set, then the fire fighters added), read when p passes the part before;
  // positions are asked for in order. Throws FaultsInPart when values of
  // the part are given differently, ImportFault when the files no longer
  // give what the first reading found.
  const Changes& At(std::int64_t p);
  // Reads the parts not read yet, for their faults.
  void ReadRest();
  // Reads from the first part again.
  void Restart();
  // The faults of the values of the parts read, part by part.
  const std::vector<Fault>& Faults() const { return faults_; }
  std::size_t Count() const { return ends_.size(); }

 private:
  void ReadNext();

  const ImportOptions& options_;
  const ImportHooks& hooks_;
  std::int64_t firstFaults_;
  std::vector<std::int32_t> order_;  // the ID at each position - 1, 0 for none; then the rest
  std::vector<ValueCount> counts_;   // by index into order_
  std::size_t idle_ = 0;          // positions of masters that take no changes
  std::vector<std::size_t> ends_;    // of each part, into order_
  std::size_t next_ = 0;             // the part read next
  std::optional<Changes> part_;      // of the part before next_
  std::vector<Fault> faults_;
};

}  // namespace ft::importer
