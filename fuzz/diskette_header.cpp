// The diskette header, record 1 of every diskette file: its three MBF
// singles read back as the values they had (and as the bytes they had from
// exponent byte 3 on), whatever the record's length; the date and number
// texts the screens show from them have their fixed widths.
#include <algorithm>
#include <string_view>

#include "diskette/diskette_set.h"
#include "fuzz/support/fuzz_support.h"
#include "records/encoding.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view record = AsText(data, size);
  const DisketteHeader header = UnpackDisketteHeader(record);
  const float values[3] = {header.SetDate, header.DisketteNumber, header.LastDisketteFlag};
  for (std::size_t i = 0; i < 3; ++i) {
    const float expected = record.size() >= 12 ? FromMbf(record.substr(4 * i, 4)) : 0.0f;
    Check(values[i] == expected, "a header field reads as its MBF value, or 0 in a short record");
  }
  // Written back as a record of the length it was read from (at least the 12 bytes).
  const int length = static_cast<int>(std::max<std::size_t>(12, std::min<std::size_t>(size, 600)));
  const std::string packed = PackDisketteHeader(header, length);
  Check(packed.size() == static_cast<std::size_t>(length), "the header fills its record");
  Check(packed.find_first_not_of(' ', 12) == std::string::npos,
        "blanks fill the header record behind its fields");
  const DisketteHeader back = UnpackDisketteHeader(packed);
  Check(back.SetDate == header.SetDate && back.DisketteNumber == header.DisketteNumber &&
            back.LastDisketteFlag == header.LastDisketteFlag,
        "the header reads back as the values it had");
  if (record.size() >= 12) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (static_cast<unsigned char>(record[4 * i + 3]) >= 3 &&
          packed.substr(4 * i, 4) != record.substr(4 * i, 4)) {
        Fail("header field " + std::to_string(i + 1) + " \"" + Printable(record.substr(4 * i, 4)) +
             "\" is written back as \"" + Printable(packed.substr(4 * i, 4)) + "\"");
      }
    }
  }
  Check(DateStampText(header.SetDate).size() == 6, "a set date is shown in six digits");
  Check(DateStampShown(header.SetDate, '-').size() == 8, "a set date is shown as MM-DD-YY");
  const std::string number = StandardNumberForm(header.DisketteNumber);
  Check(number.size() >= 3 && number.back() == ' ', "a diskette number is shown in its form");
  return 0;
}
