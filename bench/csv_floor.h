#pragma once
// The floor of reading a CSV file: the file read in large pieces and split
// into its fields and rows by a plain C loop, quotes and all, nothing kept.
// What the import's reading is held against.
#include <cstdint>

namespace ft::bench {

struct CsvCount {
  std::int64_t rows = 0;
  std::int64_t fields = 0;
};

// The rows and fields of the file at path (RFC 4180: commas, double quotes,
// CR LF or LF); rows -1 when it cannot be read.
CsvCount CountCsv(const char* path);

// The bench started with --parse-csv FILE...: counts each file's rows and
// fields and prints the totals; 0, or 1 when a file cannot be read.
int ParseCsvFiles(int argc, char** argv);

}  // namespace ft::bench
