#pragma once
// One printed line put together item by item. Printing a text at column c
// fills the line with blanks up to position c - 1 first. An item that
// overflows its mask (a "%" value) makes the line grow: everything printed
// behind it moves to the right by as many positions as it overflowed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "reportframe/print_mask.h"

namespace ft {

class PrintLine {
 public:
  // Puts text at column (from 1); nominalWidth is the width the item is
  // meant to take (its mask's width), or -1 for the text's own length.
  PrintLine& At(int column, std::string_view text, int nominalWidth = -1);
  // Puts count values, each in mask (held with unitDecimals), at columns
  // first, first + step, ...: the line At gives with each value's text and
  // the mask's width, written in place when every value fits its mask
  // behind what the line holds (the level lines of the reports).
  PrintLine& AtColumns(int first, int step, const PrintMask& mask, const std::int64_t* values,
                       int count, int unitDecimals);
  std::string_view Text() const {
    return long_.empty() ? std::string_view(held_.data(), size_) : std::string_view(long_);
  }
  // Empties the line for the next one.
  void Clear() {
    size_ = 0;
    long_.clear();
    nominalEnd_ = 0;
  }

 private:
  // A line is put together in place up to this length (every line of the
  // reports), and in long_ once it grows longer.
  static constexpr std::size_t Held = 160;
  std::array<char, Held> held_;
  std::size_t size_ = 0;
  std::string long_;
  int nominalEnd_ = 0;  // where the line would end had nothing overflowed
};

}  // namespace ft
