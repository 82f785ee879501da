#include "tools/export/xlsx_sheet.h"

#include <algorithm>

#include "tools/export/csv.h"
#include "tools/export/export_set.h"

namespace ft::exporter {

namespace {

// The characters of a UTF-8 text: its bytes but the continuation bytes.
std::size_t Characters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A column's width in characters of the sheet's font: its widest field
// and a little room; never more than a sheet allows.
double ColumnWidth(std::size_t characters) {
  return static_cast<double>(std::min<std::size_t>(characters + 2, 255));
}

double Power10(int decimals) {
  double power = 1;
  for (int i = 0; i < decimals; ++i) power *= 10;
  return power;
}

}  // namespace

SheetFormats::SheetFormats(lxw_workbook* book) : book_(book), heading_(workbook_add_format(book)) {
  if (heading_ == nullptr) throw ExportFault("the workbook: no memory for its formats");
  format_set_bold(heading_);
}

lxw_format* SheetFormats::Fixed(int decimals) {
  if (decimals < 0 || decimals > MostDecimals) {
    throw ExportFault("the workbook: no number format with " + std::to_string(decimals) +
                      " decimals");
  }
  lxw_format*& format = fixed_[static_cast<std::size_t>(decimals)];
  if (format == nullptr) {
    format = workbook_add_format(book_);
    if (format == nullptr) throw ExportFault("the workbook: no memory for its formats");
    const std::string code =
        decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    format_set_num_format(format, code.c_str());
  }
  return format;
}

XlsxSheet::XlsxSheet(lxw_workbook* book, SheetFormats& formats, std::string name,
                     std::uint32_t rows)
    : sheet_(workbook_add_worksheet(book, name.c_str())),
      formats_(formats),
      name_(std::move(name)),
      rows_(std::min<std::uint32_t>(rows, LXW_ROW_MAX)) {
  // With the rows written as they come, each sheet has a temporary file.
  if (sheet_ == nullptr) {
    throw ExportFault("the workbook: sheet \"" + name_ +
                      "\" could not be made (no temporary file?)");
  }
}

void XlsxSheet::CheckRow() const {
  if (row_ >= rows_) {
    throw ExportFault("the workbook cannot hold the export: sheet \"" + name_ + "\" holds " +
                      std::to_string(rows_) + " rows, and the export has more (export it as CSV)");
  }
}

void XlsxSheet::Written(lxw_error error, std::size_t width) {
  if (error != LXW_NO_ERROR) {
    throw ExportFault("the workbook: sheet \"" + name_ + "\", row " + std::to_string(row_ + 1) +
                      ": " + lxw_strerror(error));
  }
  if (widths_.size() <= column_) widths_.resize(column_ + 1u, 0);
  widths_[column_] = std::max(widths_[column_], width);
  ++column_;
}

void XlsxSheet::Text(std::string_view utf8) {
  CheckRow();
  const std::string text(utf8);
  lxw_format* format = row_ == 0 ? formats_.Heading() : nullptr;
  // Bold takes a little more room than the plain font.
  const std::size_t width = Characters(utf8) + (row_ == 0 ? 1 : 0);
  Written(worksheet_write_string(sheet_, row_, column_, text.c_str(), format), width);
}

void XlsxSheet::Whole(std::int64_t number) {
  CheckRow();
  Written(worksheet_write_number(sheet_, row_, column_, static_cast<double>(number), nullptr),
          Decimal(number, 0).size());
}

void XlsxSheet::Fixed(std::int64_t units, int decimals) {
  CheckRow();
  // Both whole numbers are exact, so the quotient is the double nearest
  // the decimal, which the sheet shows as that decimal.
  const double value = static_cast<double>(units) / Power10(decimals);
  Written(worksheet_write_number(sheet_, row_, column_, value, formats_.Fixed(decimals)),
          Decimal(units, decimals).size());
}

void XlsxSheet::EndRow() {
  ++row_;
  column_ = 0;
}

void XlsxSheet::Finish() {
  worksheet_freeze_panes(sheet_, 1, 0);
  for (std::size_t c = 0; c < widths_.size(); ++c) {
    const auto column = static_cast<lxw_col_t>(c);
    worksheet_set_column(sheet_, column, column, ColumnWidth(widths_[c]), nullptr);
  }
}

}  // namespace ft::exporter
