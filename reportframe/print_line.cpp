#include "reportframe/print_line.h"

namespace ft {

PrintLine& PrintLine::At(int column, std::string_view text, int nominalWidth) {
  const int gap = column - 1 - nominalEnd_;
  if (gap > 0) text_.append(static_cast<std::size_t>(gap), ' ');
  text_ += text;
  const int width = nominalWidth < 0 ? static_cast<int>(text.size()) : nominalWidth;
  nominalEnd_ = (gap > 0 ? column - 1 : nominalEnd_) + width;
  return *this;
}

}  // namespace ft
