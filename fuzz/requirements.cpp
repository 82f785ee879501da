// The department's training requirements, "REQUIRE.CSV" of any bytes. The
// reading ends by itself, and:
// - a file with a fault gives no requirement, and each fault names a line
//   of the file;
// - a file without one gives requirements in their kept order, each in its
//   range, no two of the same place;
// - those requirements written out as the maintenance writes them read
//   back the same, without a fault.
//
// Input: the bytes of the file.
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_support.h"
#include "records/requirements.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

void CheckFaults(std::string_view text, const RequirementsRead& read) {
  Check(read.requirements.empty(), "a file with a fault gives no requirement");
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  for (const RequirementFault& fault : read.faults) {
    Check(fault.line >= 1 && fault.line <= lines, "a fault names a line of the file");
    Check(!fault.what.empty(), "a fault says what is wrong");
  }
}

void CheckRequirements(const RequirementsRead& read) {
  const auto& all = read.requirements;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Requirement& r = all[i];
    Check(r.category >= 1 && r.category <= 28, "the category is 1 to 28");
    Check(r.level >= 0 && r.level <= 3, "the level is I, II, III or all");
    Check(r.tenths >= 1 && r.tenths <= 9999, "the hours are 0.1 to 999.9");
    if (i > 0) {
      Check(RequirementBefore(all[i - 1], r), "the requirements are in their order");
      Check(!SamePlace(all[i - 1], r), "no two requirements of one place");
    }
  }
  const RequirementsRead again = ParseRequirements(FormatRequirements(all));
  Check(!again.Faulty(), "the requirements written out read back without a fault");
  Check(again.requirements == all, "the requirements written out read back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const RequirementsRead read = ParseRequirements(text);
  if (read.Faulty()) {
    CheckFaults(text, read);
  } else {
    CheckRequirements(read);
  }
  return 0;
}
