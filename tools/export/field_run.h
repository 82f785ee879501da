#pragma once
// Fields that many rows share (a fire fighter's ID and name, a month, a
// level with its category and title, a month's rate), made once and
// written as they stand into each of those rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ft::exporter {

class RowWriter;

class FieldRun {
 public:
  // The next field of the run, as RowWriter takes it.
  FieldRun& Text(std::string_view utf8);
  FieldRun& Whole(std::int64_t number);
  FieldRun& Fixed(std::int64_t units, int decimals);
  // No fields; what it allocated is kept for the next.
  void Clear();

  // Writes the fields to out one by one.
  void WriteTo(RowWriter& out) const;
  // The fields as a CSV line holds them, separated by commas (texts quoted
  // where they need to be).
  std::string_view Csv() const { return csv_; }

 private:
  struct Field {
    bool text = false;
    bool whole = false;
    std::string utf8;
    std::int64_t units = 0;
    int decimals = 0;
  };
  Field& Next();
  std::vector<Field> fields_;
  std::size_t count_ = 0;
  std::string csv_;
};

}  // namespace ft::exporter
