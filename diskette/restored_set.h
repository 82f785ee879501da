#pragma once
// The files of a restore. Each file is read from its diskettes into a file
// beside its name (BesideName); once the whole set is read, every one of
// them is put in place in one journaled replacement, so that a restore
// abandoned at a wait, stopped by a fault (a full disk) or killed at any
// moment leaves the old set whole, and a finished one leaves the new set
// whole. What is still beside when the restore is given up is removed.
#include <string>
#include <string_view>
#include <vector>

#include "form/session.h"
#include "storage/replace.h"

namespace ft {

class RestoredSet {
 public:
  explicit RestoredSet(const Session& session) : session_(session) {}
  RestoredSet(const RestoredSet&) = delete;
  RestoredSet& operator=(const RestoredSet&) = delete;
  // Removes what is still beside its name: a restore left by a fault on the
  // way leaves nothing behind (a fault in removing is not told over the one
  // that stopped the restore; the next start removes what is left).
  ~RestoredSet();

  // Takes target into the set; returns the name of its beside file.
  std::string Take(std::string_view target);
  // Whether any file has been taken since the set was last emptied.
  bool Empty() const { return set_.empty(); }
  // Removes every beside file taken so far; the set is empty again. Throws
  // FileFault when one is there and cannot be removed.
  void Discard();
  // Puts every file in place of its target, all together, and empties the
  // set. A FileFault that says the data are unchanged (the replacement
  // stopped before its journal counted) leaves the files to be removed with
  // the set; after the journal counts they are the journal's, which the next
  // start completes.
  void PutInPlace();

 private:
  const Session& session_;
  std::vector<Replacement> set_;
};

// The beside files of the targets: what a restore stopped dead may leave,
// removed at the start of the program (RemoveLeftovers).
std::vector<std::string> BesideFiles(const std::vector<std::string_view>& targets);

}  // namespace ft
