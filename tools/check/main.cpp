// firetrain-check: what is wrong with a department's files, one line each.
#include <iostream>

#include "tools/check/check.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return ft::checker::RunCheck(argc, argv, std::cout, std::cerr);
}
