#pragma once
// The one place where a tool takes its department's lock: shared for a tool
// that only reads, so that no run of firetrain changes the files while they
// are read and other readers still may; exclusive, as a run of firetrain
// takes it, for one that writes. A refusal is told in the tool's words and
// thrown as the tool's own fault.
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/department_lock.h"
#include "storage/fault.h"

namespace ft {

// What a folder that cannot be opened gives.
enum class Unopened {
  Refused,        // the tool's fault: "<dir>: <why>"
  HeldByNothing,  // no lock: the tool then says what is wrong with the folder
  PassedOn,       // the FileFault as it is
};

// The tool's words for "<folder> is in use by <by> (<holders>); <then>".
struct HoldWords {
  std::string folder;  // the folder as the tool names it
  std::string_view by;
  std::string_view then;
  Unopened unopened = Unopened::Refused;
};

// "DIR is in use by a run that writes it (firetrain, process 42); check it
// when that run has ended".
std::string InUseText(const HoldWords& words, const FolderInUse& inUse);

// The department's lock in the mode, held for as long as it lives; throws
// ToolFault with the tool's words when another run keeps it out, and as
// words.unopened says when the folder cannot be opened.
template <class ToolFault>
DepartmentLock HoldDepartment(const std::filesystem::path& dir, LockMode mode,
                              const HoldWords& words) {
  try {
    return LockDepartment(dir, mode);
  } catch (const FolderInUse& e) {
    throw ToolFault(InUseText(words, e));
  } catch (const FileFault& e) {
    if (words.unopened == Unopened::HeldByNothing) return {};
    if (words.unopened == Unopened::PassedOn) throw;
    throw ToolFault(words.folder + ": " + e.what());
  }
}

}  // namespace ft
