#pragma once
// Where the rows of the export go, field by field: the lines of a CSV
// stream, or the rows of a sheet of a workbook. Texts are UTF-8; numbers
// are given as whole numbers, or as a whole number of tenths, hundredths,
// ... with the number of decimals they are shown with.
#include <cstdint>
#include <string_view>

namespace ft::exporter {

class FieldRun;

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // The next field of the row: a text.
  virtual void Text(std::string_view utf8) = 0;
  // The next field of the row: a whole number.
  virtual void Whole(std::int64_t number) = 0;
  // The next field of the row: units / 10^decimals, shown with that many
  // decimals; (1234, 2) is 12.34.
  virtual void Fixed(std::int64_t units, int decimals) = 0;
  // The fields of run, next in the row: by default each in turn as above.
  virtual void Fields(const FieldRun& run);
  // Ends the row.
  virtual void EndRow() = 0;
};

}  // namespace ft::exporter
