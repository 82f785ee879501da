#pragma once
// Files written beside their final names (copies, sorted files, journals,
// diskette files) are made new: the caller removes what stood at the name,
// and the file is then created exclusively and never through a link, so
// that a link planted there, even at the last moment, leads nowhere.
#include <filesystem>

namespace ft {

// Creates the file exclusively (mode before the umask) and returns its
// descriptor, open for reading and writing, close-on-exec; for the storage
// layer's own file kinds. Throws FileFault when anything stands at the name
// (a link included) or it cannot be made.
int OpenNewFile(const std::filesystem::path& path, unsigned mode = 0666);

}  // namespace ft
