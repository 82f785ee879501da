/*
 * Counts the rows and fields of CSV files in one pass over the raw bytes, storing no field text.
 * ParseCsvFiles adds up the counts of the named files and prints the totals, taking rows of -1 as
 * a file that could not be read.
 */
#include "bench/csv_floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace ft::bench {

CsvCount CountCsv(const char* path) {
  CsvCount count;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {-1, 0};
  std::vector<char> piece(1 << 20);
  // Both flags outlive a read, so a quoted field may span two pieces.
  bool quoted = false;
  bool inRow = false;
  for (;;) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    if (got < 0) {
      ::close(fd);
      return {-1, 0};
    }
    if (got == 0) break;
    for (const char* c = piece.data(); c != piece.data() + got; ++c) {
      if (quoted) {
        // A doubled quote reads as a quote that closes and opens again.
        if (*c == '"') quoted = false;
        continue;
      }
      inRow = true;
      if (*c == '"') {
        quoted = true;
      } else if (*c == ',') {
        ++count.fields;
      } else if (*c == '\n') {
        ++count.fields;
        ++count.rows;
        inRow = false;
      }
    }
  }
  ::close(fd);
  // A last line without a line break still counts: "a,b" gives one row and two fields, an empty
  // file none.
  if (inRow) {
    ++count.fields;
    ++count.rows;
  }
  return count;
}

int ParseCsvFiles(int argc, char** argv) {
  CsvCount total;
  for (int i = 2; i < argc; ++i) {
    const CsvCount count = CountCsv(argv[i]);
    if (count.rows < 0) {
      std::fprintf(stderr, "firetrain_bench: cannot read %s\n", argv[i]);
      return 1;
    }
    total.rows += count.rows;
    total.fields += count.fields;
  }
  std::printf("%lld rows, %lld fields\n", static_cast<long long>(total.rows),
              static_cast<long long>(total.fields));
  return 0;
}

}  // namespace ft::bench
