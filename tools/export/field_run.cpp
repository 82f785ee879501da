/*
 * Keeps each field in two forms, as a typed value that any RowWriter can take and as CSV text
 * appended when the field is added, so that a run is formatted once however many rows use it.
 */
#include "tools/export/field_run.h"

#include "tools/export/csv.h"
#include "tools/export/row_writer.h"

namespace ft::exporter {

FieldRun::Field& FieldRun::Next() {
  // Clear leaves the old slots in place, so one is reused, string buffer included, before another
  // is made.
  if (count_ == fields_.size()) fields_.emplace_back();
  if (count_ > 0) csv_.push_back(',');
  return fields_[count_++];
}

FieldRun& FieldRun::Text(std::string_view utf8) {
  Field& f = Next();
  f.text = true;
  f.utf8.assign(utf8);
  AppendCsvField(csv_, utf8);
  return *this;
}

FieldRun& FieldRun::Whole(std::int64_t number) {
  Fixed(number, 0);
  // Set after the call, because Fixed clears the flag; Next has already counted the field, hence
  // count_ - 1.
  fields_[count_ - 1].whole = true;
  return *this;
}

FieldRun& FieldRun::Fixed(std::int64_t units, int decimals) {
  Field& f = Next();
  f.text = false;
  f.whole = false;
  f.units = units;
  f.decimals = decimals;
  AppendDecimal(csv_, units, decimals);
  return *this;
}

void FieldRun::Clear() {
  count_ = 0;
  csv_.clear();
}

void FieldRun::WriteTo(RowWriter& out) const {
  for (std::size_t i = 0; i < count_; ++i) {
    const Field& f = fields_[i];
    if (f.text) {
      out.Text(f.utf8);
    } else if (f.whole) {
      out.Whole(f.units);
    } else {
      out.Fixed(f.units, f.decimals);
    }
  }
}

void RowWriter::Fields(const FieldRun& run) { run.WriteTo(*this); }

}  // namespace ft::exporter
