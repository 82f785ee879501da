#pragma once
// The shared constants every program sets up before anything else.
#include <string_view>

#include "storage/form_feed.h"

namespace ft {

inline constexpr std::string_view CountMask = "##########";
inline constexpr std::string_view FieldMask = "############.######";
inline constexpr std::string_view Blanks80 =
    "                                                                                ";
inline constexpr std::string_view Zeros40 = "0000000000000000000000000000000000000000";

static_assert(Blanks80.size() == 80);
static_assert(Zeros40.size() == 40);

}  // namespace ft
