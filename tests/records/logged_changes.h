#pragma once
// The lines of the log of changes in a data folder as a test compares them:
// each without its time and login (which differ from run to run), and the
// header checked once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/change_log.h"
#include "tests/support/folder.h"

namespace ft::test {

// "RATEMNT,1,current rate 7,10.0000,12.5000" for each line of the log in
// dir, in order; none when there is no log.
inline std::vector<std::string> LoggedChanges(const std::filesystem::path& dir) {
  const std::filesystem::path log = dir / ChangeLogFile;
  if (!std::filesystem::exists(log)) return {};
  const std::string text = ReadFileBytes(log);
  EXPECT_EQ(text.substr(0, ChangeLogHeader.size()), ChangeLogHeader);
  std::vector<std::string> lines;
  for (std::size_t at = ChangeLogHeader.size(); at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    // The time and the login hold no comma.
    lines.push_back(line.substr(line.find(',', line.find(',') + 1) + 1));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

}  // namespace ft::test
