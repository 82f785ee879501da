#pragma once
// firetrain-sample's way of writing a department into a folder that may
// hold one: the new department is made in a folder of its own inside the
// data folder, its files moved beside their names, and the old department
// replaced by them in one journaled replacement, so that a kill, a full disk
// or a name that cannot be replaced leaves the old department whole.
#include <filesystem>

#include "tools/sample/sample.h"

namespace ft {

// Completes a replacement a stopped run left, removes what stopped runs
// left beside the files, then puts the sample department in place of what
// dir holds. Throws FileFault (the old department then stands as it was),
// JournalRefused, std::invalid_argument for options out of range.
void ReplaceWithSample(const std::filesystem::path& dir, const SampleOptions& options);

}  // namespace ft
