// firetrain-import: a department's roster, hours and rates from CSV files.
#include <iostream>

#include "tools/import/import.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return ft::importer::RunImport(argc, argv, std::cout, std::cerr);
}
