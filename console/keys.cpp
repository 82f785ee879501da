#include "console/keys.h"

namespace ft {

const std::array<FunctionKey, 11>& DefineFunctionKeys() {
  static constexpr std::array<FunctionKey, 11> map{{
      {1, KeyF1, 11},
      {2, KeyF2, 12},
      {3, KeyF3, 13},
      {4, KeyF4, 14},
      {5, KeyF5, 15},
      {6, KeyF6, 16},
      {7, KeyF7, 17},
      {8, KeyF8, 18},
      {9, KeyF9, 19},
      {10, KeyF10, 20},
      {0, KeyCtrlW, 21},  // no key of its own: typed as Ctrl+W
  }};
  return map;
}

int16_t FunctionKeyStatus(int code) {
  for (const auto& key : DefineFunctionKeys()) {
    if (key.code == code) return key.status;
  }
  return 0;
}

}  // namespace ft
