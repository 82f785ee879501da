#pragma once
// One printed line put together item by item. Printing a text at column c
// fills the line with blanks up to position c - 1 first. An item that
// overflows its mask (a "%" value) makes the line grow: everything printed
// behind it moves to the right by as many positions as it overflowed.
#include <string>
#include <string_view>

namespace ft {

class PrintLine {
 public:
  // Puts text at column (from 1); nominalWidth is the width the item is
  // meant to take (its mask's width), or -1 for the text's own length.
  PrintLine& At(int column, std::string_view text, int nominalWidth = -1);
  const std::string& Text() const { return text_; }
  // Empties the line for the next one, keeping its storage.
  void Clear() {
    text_.clear();
    nominalEnd_ = 0;
  }

 private:
  std::string text_;
  int nominalEnd_ = 0;  // where the line would end had nothing overflowed
};

}  // namespace ft
