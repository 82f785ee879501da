// firetrain-export: a department's training hours as CSV on standard output.
#include <iostream>

#include "tools/export/export.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return ft::exporter::RunExport(argc, argv, std::cout, std::cerr);
}
