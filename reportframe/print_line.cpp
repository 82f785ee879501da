#include "reportframe/print_line.h"

#include <cstring>

namespace ft {

PrintLine& PrintLine::At(int column, std::string_view text, int nominalWidth) {
  const int gap = column - 1 - nominalEnd_;
  const std::size_t blanks = gap > 0 ? static_cast<std::size_t>(gap) : 0;
  if (long_.empty() && size_ + blanks + text.size() <= Held) {
    std::memset(held_.data() + size_, ' ', blanks);
    if (!text.empty()) std::memcpy(held_.data() + size_ + blanks, text.data(), text.size());
    size_ += blanks + text.size();
  } else {
    if (long_.empty()) long_.assign(held_.data(), size_);
    long_.append(blanks, ' ');
    long_ += text;
  }
  const int width = nominalWidth < 0 ? static_cast<int>(text.size()) : nominalWidth;
  nominalEnd_ = (gap > 0 ? column - 1 : nominalEnd_) + width;
  return *this;
}

PrintLine& PrintLine::AtColumns(int first, int step, const PrintMask& mask,
                                const std::int64_t* values, int count, int unitDecimals) {
  if (count <= 0) return *this;
  const auto width = static_cast<int>(mask.width);
  const int end = first - 1 + step * (count - 1) + width;
  // In place only where each value lands at its own column: nothing has
  // moved the line so far, the first column lies behind its end, the
  // values do not overlap, and the line stays within what is held.
  const bool inPlace = long_.empty() && static_cast<int>(size_) == nominalEnd_ &&
                       first - 1 >= nominalEnd_ && step >= width &&
                       static_cast<std::size_t>(end) <= Held;
  if (inPlace) {
    char* const line = held_.data();
    bool fits = true;
    for (int k = 0; k < count && fits; ++k) {
      fits = FormatIntoField(mask, values[k], unitDecimals, line + first - 1 + step * k);
    }
    if (fits) {
      // The blanks between the values, and before the first.
      for (int k = 0; k < count; ++k) {
        const auto from = static_cast<std::size_t>(k == 0 ? static_cast<int>(size_)
                                                          : first - 1 + step * (k - 1) + width);
        const auto to = static_cast<std::size_t>(first - 1 + step * k);
        for (std::size_t i = from; i < to; ++i) line[i] = ' ';
      }
      size_ = static_cast<std::size_t>(end);
      nominalEnd_ = end;
      return *this;
    }
    // A value overflows its mask: the items go in one by one, as the rule
    // says, over what was written here (which lies behind the line's end).
  }
  char text[MaskedTextRoom];
  for (int k = 0; k < count; ++k) {
    const std::size_t length = FormatInto(mask, values[k], unitDecimals, text);
    At(first + step * k, {text, length}, width);
  }
  return *this;
}

}  // namespace ft
