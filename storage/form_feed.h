#pragma once
// The line that ejects a page: the form-feed character alone, as the
// printer file and a print command receive it (with CR LF after it). The
// reports print it between their pages and the programs before their
// hand-over; the printer destinations tell it from every other line.
#include <string_view>

namespace ft {

inline constexpr char FormFeed = '\f';
inline constexpr std::string_view FormFeedLine = "\f";

}  // namespace ft
