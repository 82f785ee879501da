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

}  // namespace ft
