#pragma once
// The sort request hand-off "KWSORTK.DAT": a program that needs a file in
// order writes the request and hands over to RECSORT, which sorts the file
// and starts NextProgram; that program finds its phase with CheckSortRequest.
#include <filesystem>
#include <optional>
#include <string>

namespace ft {

struct SortRequest {
  std::string NextProgram;  // up to 10 characters
  char SortPhase = ' ';
  std::string SortFile;  // up to 14 characters
  float SortRecordLength = 0;
};

// Writes the request as record 1 of "KWSORTK.DAT" in the data directory dir
// and returns the program to hand over to: "RECSORT" (or, for the request
// naming "UTILMENU" as its file with length 0, "UTILMENU" directly).
std::string RequestSort(const std::filesystem::path& dir, const SortRequest& request);

// Reads the request as written (texts without their trailing blanks);
// std::nullopt when "KWSORTK.DAT" is missing or empty. Leaves the file.
std::optional<SortRequest> ReadSortRequest(const std::filesystem::path& dir);

// At a program's start: consumes "KWSORTK.DAT" (deleted either way; an absent
// one is not left behind) and returns its phase, or std::nullopt when there
// was no request.
std::optional<char> CheckSortRequest(const std::filesystem::path& dir);

}  // namespace ft
