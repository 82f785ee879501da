#pragma once
// Faults that end a program run: a file that cannot be opened or written, a
// printer that cannot be opened. The routines of the frame report ordinary
// outcomes through EntryStatus and status values; these are for the rest.
#include <stdexcept>
#include <string>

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
};

}  // namespace ft
