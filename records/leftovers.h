#pragma once
// What a stopped run may leave beside the data files: the new copies of a
// replacement it had not begun (a restore's, a purge's, an import's, the
// year-end's), the record sort's sorted copy and SORTNEXT's new directory.
// Every run that holds the department exclusively removes them at its start,
// once a replacement the journal asks for has been completed, whichever
// program left them.
#include <filesystem>
#include <string>
#include <vector>

namespace ft {

// Every name a stopped run may have left beside the files, once each.
const std::vector<std::string>& StoppedRunLeftovers();

// Removes those of them that are there.
void RemoveStoppedRunLeftovers(const std::filesystem::path& dir);

}  // namespace ft
