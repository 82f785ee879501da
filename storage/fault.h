#pragma once
// Faults that end a program run: a file that cannot be opened or written, a
// printer that cannot be opened. The routines of the frame report ordinary
// outcomes through EntryStatus and status values; these are for the rest.
#include <stdexcept>
#include <string>
#include <utility>

namespace ft {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileFault : public Fault {
 public:
  using Fault::Fault;
};

class PrinterFault : public Fault {
 public:
  using Fault::Fault;
  // A printout the destination refused, kept in the file of that name in
  // the data directory.
  PrinterFault(const std::string& what, std::string keptFile)
      : Fault(what), keptFile_(std::move(keptFile)) {}
  // The name of the file that keeps the refused printout; empty when none.
  const std::string& KeptFile() const { return keptFile_; }

 private:
  std::string keptFile_;
};

}  // namespace ft
