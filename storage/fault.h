#pragma once
// Faults that end a program run: a file that cannot be opened or written, a
// printer that cannot be opened. The routines of the frame report ordinary
// outcomes through EntryStatus and status values; these are for the rest.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ft {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a failed call's errno says the disk is full: no space left, the
// user's quota used up, or a file grown to the largest size allowed.
bool IsDiskFull(int error);

// Why a call on a file failed, from its errno: "the disk is full" for a full
// disk, the system's own words otherwise.
std::string FailureReason(int error);

class FileFault : public Fault {
 public:
  // A fault told in words only.
  using Fault::Fault;
  // A call on the file that failed, error (its errno) telling why:
  // "<what> <file>: <reason>", such as "cannot write KWR28002.DAT.NEW: the
  // disk is full".
  FileFault(std::string_view what, std::string file, int error);

  // The name of the file the failed call was on; empty when not known.
  const std::string& File() const { return file_; }
  // The errno of the failed call; 0 when not known.
  int Error() const { return error_; }
  bool DiskFull() const { return IsDiskFull(error_); }

  // Whether the data files stand as they were: said by the code that knows
  // (a replacement stopped before its journal counted, a run whose new
  // files never reached their replacement).
  bool DataUnchanged() const { return dataUnchanged_; }
  void MarkDataUnchanged() { dataUnchanged_ = true; }

 private:
  std::string file_;
  int error_ = 0;
  bool dataUnchanged_ = false;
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
