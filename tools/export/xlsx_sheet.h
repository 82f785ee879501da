#pragma once
// A sheet of the workbook filled by the rows of the export: the first row,
// the headings, in bold and frozen above the rest; every number a number
// of the sheet, shown with the decimals it was given; each column as wide
// as its widest field. The rows are written one after the other (the
// workbook keeps only the row being filled in memory).
#include <xlsxwriter.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/export/row_writer.h"

namespace ft::exporter {

// The cell formats of one workbook, shared by its sheets.
class SheetFormats {
 public:
  explicit SheetFormats(lxw_workbook* book);
  lxw_format* Heading() const { return heading_; }
  // The number format with that many decimals ("0.0", "0.00", ...), made
  // the first time it is asked for.
  lxw_format* Fixed(int decimals);

  // The most decimals a number is shown with.
  static constexpr int MostDecimals = 9;

 private:
  lxw_workbook* book_;
  lxw_format* heading_;
  std::array<lxw_format*, MostDecimals + 1> fixed_{};
};

class XlsxSheet : public RowWriter {
 public:
  // The sheet named name, added to book; it holds at most rows rows, the
  // headings among them (more is an ExportFault).
  XlsxSheet(lxw_workbook* book, SheetFormats& formats, std::string name, std::uint32_t rows);

  void Text(std::string_view utf8) override;
  void Whole(std::int64_t number) override;
  void Fixed(std::int64_t units, int decimals) override;
  void EndRow() override;
  // Freezes the heading row and sizes the columns; after the last row.
  void Finish();

 private:
  // Throws unless the current row is one the sheet holds.
  void CheckRow() const;
  // The cell just written: throws when the library refused it, and counts
  // its shown width into its column's.
  void Written(lxw_error error, std::size_t width);

  lxw_worksheet* sheet_;
  SheetFormats& formats_;
  std::string name_;
  std::uint32_t rows_;
  std::uint32_t row_ = 0;
  std::uint16_t column_ = 0;
  std::vector<std::size_t> widths_;
};

}  // namespace ft::exporter
