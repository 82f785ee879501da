#pragma once
// Opening a file the system reads or writes by its name: only a plain file
// is opened. A link at the name is never followed and a FIFO never waited
// on: the name is opened without following a link and without blocking,
// and what was opened is checked, so that something put there at the last
// moment is refused all the same. A refusal names the file and what stands
// there.
#include <filesystem>
#include <string>

namespace ft {

// What stands at path when it is not a plain file: "a link", "a FIFO", "a
// device", "a folder", "a socket"; empty for a plain file or nothing.
std::string NotAPlainFile(const std::filesystem::path& path);

// Throws FileFault "cannot <what> NAME: it is a link, which is never
// followed" (and the like) when anything but a plain file stands at path.
void RefuseUnlessPlain(const std::filesystem::path& path, const char* what);

// Opens the plain file at path with flags (O_RDONLY, or O_RDWR with
// O_CREAT to make a missing one with mode before the umask) and returns its
// descriptor, close-on-exec and blocking again; -1 when nothing stands at
// path and O_CREAT was not asked for. Throws FileFault when something else
// stands there or it cannot be opened.
int OpenPlainFile(const std::filesystem::path& path, int flags, unsigned mode = 0666);

}  // namespace ft
