// Fields made once for many rows: in a CSV line as they stand, and through
// any other writer field by field, as if each had been given on its own.
#include "tools/export/field_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/export/csv.h"

namespace ft::exporter {
namespace {

// A writer that tells each field it is given, the way a sheet takes them.
class Recorder : public RowWriter {
 public:
  void Text(std::string_view utf8) override { said += "T(" + std::string(utf8) + ")"; }
  void Whole(std::int64_t number) override { said += "W(" + std::to_string(number) + ")"; }
  void Fixed(std::int64_t units, int decimals) override {
    said += "F(" + std::to_string(units) + "/" + std::to_string(decimals) + ")";
  }
  void EndRow() override { said += ";"; }
  std::string said;
};

TEST(FieldRun, WritesAsTheFieldsOneByOne) {
  FieldRun run;
  run.Whole(205).Text("O\"NEIL, PAT").Fixed(-7, 4).Whole(0).Fixed(0, 0);
  EXPECT_EQ(run.Csv(), "205,\"O\"\"NEIL, PAT\",-0.0007,0,0");

  Recorder each;
  run.WriteTo(each);
  each.Fields(run);
  const std::string once = "W(205)T(O\"NEIL, PAT)F(-7/4)W(0)F(0/0)";
  EXPECT_EQ(each.said, once + once);

  // Between fields given on their own, in a CSV line and a row of a sheet.
  std::ostringstream out;
  {
    CsvWriter csv(out);
    Recorder sheet;
    for (RowWriter* writer : {static_cast<RowWriter*>(&csv), static_cast<RowWriter*>(&sheet)}) {
      writer->Text("a");
      writer->Fields(run);
      writer->Fixed(15, 1);
      writer->Fields(run);
      writer->EndRow();
      writer->Fields(run);
      writer->EndRow();
    }
    EXPECT_EQ(sheet.said, "T(a)" + once + "F(15/1)" + once + ";" + once + ";");
  }
  const std::string line = "205,\"O\"\"NEIL, PAT\",-0.0007,0,0";
  EXPECT_EQ(out.str(), "a," + line + ",1.5," + line + "\r\n" + line + "\r\n");

  // Cleared, it starts again with its first field.
  run.Clear();
  run.Text("x,y");
  EXPECT_EQ(run.Csv(), "\"x,y\"");
  Recorder again;
  run.WriteTo(again);
  EXPECT_EQ(again.said, "T(x,y)");
}

}  // namespace
}  // namespace ft::exporter
