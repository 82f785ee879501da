/*
 * Keeps one constant table of the function keys, their codes and their statuses, and finds a
 * status by its code.
 */
#include "console/keys.h"

namespace ft {

const std::array<FunctionKey, 11>& DefineFunctionKeys() {
  static constexpr std::array<FunctionKey, 11> map{{
      {1, KeyF1, StatusF1},
      {2, KeyF2, StatusF2},
      {3, KeyF3, StatusF3},
      {4, KeyF4, StatusF4},
      {5, KeyF5, StatusF5},
      {6, KeyF6, StatusF6},
      {7, KeyF7, StatusF7},
      {8, KeyF8, StatusF8},
      {9, KeyF9, StatusF9},
      {10, KeyF10, StatusF10},
      {0, KeyCtrlW, StatusCtrlW},  // no key of its own: typed as Ctrl+W
  }};
  return map;
}

// The 0 for an unknown code equals StatusEnter, so the result alone does not tell them apart.
int16_t FunctionKeyStatus(int code) {
  for (const auto& key : DefineFunctionKeys()) {
    if (key.code == code) return key.status;
  }
  return 0;
}

}  // namespace ft
