#pragma once
// Expected screens written out as the texts that stand on them.
#include <string>
#include <string_view>
#include <vector>

namespace ft::test {

struct Text {
  int row;
  int column;
  std::string_view text;
};

// The 80 x 25 screen (25 rows of 80 characters joined by line feeds) that
// holds exactly these texts, drawn in order.
inline std::string ScreenOf(const std::vector<Text>& texts) {
  std::vector<std::string> rows(25, std::string(80, ' '));
  for (const Text& t : texts) {
    std::string& row = rows[static_cast<std::size_t>(t.row - 1)];
    for (std::size_t i = 0; i < t.text.size() && t.column - 1 + i < 80; ++i) {
      row[static_cast<std::size_t>(t.column - 1) + i] = t.text[i];
    }
  }
  std::string screen;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) screen += '\n';
    screen += rows[r];
  }
  return screen;
}

}  // namespace ft::test
