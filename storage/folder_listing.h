#pragma once
// A folder opened for reading its names, closed when it goes.
#include <dirent.h>

#include <memory>

namespace ft {

using FolderListing = std::unique_ptr<DIR, int (*)(DIR*)>;

// The listing of the folder at path; empty (and errno set) when it cannot
// be opened.
inline FolderListing OpenListing(const char* path) {
  return FolderListing(::opendir(path), &::closedir);
}

}  // namespace ft
