#include "programs/idfind/print_text.h"

#include <cmath>
#include <cstdio>

#include "records/format.h"

namespace ft {

std::string MaskNumber(double value, int wholeDigits, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  if (!(std::fabs(value) * static_cast<double>(scale) < 1e18)) {
    // Far beyond any mask (a damaged record): printed in full behind "%".
    const int length = std::snprintf(nullptr, 0, "%%%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%%%.*f", decimals, value);
    text.pop_back();
    return text;
  }
  const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
  const bool negative = value < 0 && scaled != 0;
  std::string whole = (negative ? "-" : "") + std::to_string(scaled / scale);
  std::string text = whole;
  if (decimals > 0) {
    const std::string fraction = std::to_string(scaled % scale);
    text += '.';
    text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  if (static_cast<int>(whole.size()) > wholeDigits) return "%" + text;
  const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

void PlaceAt(std::string& line, int column, std::string_view text) {
  if (static_cast<int>(line.size()) < column - 1)
    line.resize(static_cast<std::size_t>(column - 1), ' ');
  line += text;
}

float KeyNumber(std::string_view key) {
  while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
  return NumberFromText(key);
}

}  // namespace ft
