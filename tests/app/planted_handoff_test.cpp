// A link or a FIFO planted at a hand-off file ("HDRREC.DAT", "RPTDAT.DAT",
// "KWSORTK.DAT") is never written through or waited on: the program that
// meets it says so, naming the file, and the file the link leads to stays
// as it was. A FIFO at the sort request is no request: it is removed, as an
// empty request is, and the run goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/department.h"
#include "tests/support/folder.h"
#include "tests/support/harness.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;

TEST(PlantedHandOff, ALinkOrAFifoAtAHandOffFileIsRefusedByName) {
  const struct {
    const char* file;
    const char* program;
    const char* keys;
    const char* toldOfALink;  // in the run's last message or on its last screen
    const char* toldOfAFifo;  // empty: the run goes on to the keys' end
  } cases[] = {
      // The report menu writes the report date for the report, and says so
      // on its message line when it cannot.
      {"HDRREC.DAT", "RPTMENU", "2070489Y", "(HDRREC.DAT)", "(HDRREC.DAT)"},
      // The ID list keeps its report date across the sort, then asks for it.
      {"RPTDAT.DAT", "IDFIND", "2100189Y", "RPTDAT.DAT: it is a link", "RPTDAT.DAT: it is a FIFO"},
      {"KWSORTK.DAT", "IDFIND", "2100189Y", "KWSORTK.DAT: it is a link", ""},
  };
  for (const auto& c : cases) {
    for (const bool fifo : {false, true}) {
      const TempDir elsewhere;
      const fs::path outside = elsewhere.path() / "OUTSIDE.TXT";
      WriteFileBytes(outside, "not the department's");
      Harness h;
      MakeSampleDepartment(h.Dir(), SampleOptions{});
      OctoberDepartment().WriteHistory(h.Dir());
      if (fifo) {
        ASSERT_EQ(::mkfifo(h.File(c.file).c_str(), 0600), 0);
      } else {
        fs::create_symlink(outside, h.File(c.file));
      }
      const RunResult result = h.Run(c.program, c.keys);
      const std::string what = std::string(c.file) + (fifo ? " (a FIFO)" : " (a link)");
      const std::string told = fifo ? c.toldOfAFifo : c.toldOfALink;
      if (told.empty()) {
        EXPECT_EQ(result.exitStatus, 3) << what << ": " << result.message;
        EXPECT_FALSE(fs::exists(fs::symlink_status(h.File(c.file)))) << what;
      } else {
        EXPECT_NE((result.message + h.Screen()).find(told), std::string::npos)
            << what << ": " << result.message << "\n"
            << h.Screen();
      }
      EXPECT_EQ(ReadFileBytes(outside), "not the department's") << what;
    }
  }
}

}  // namespace
}  // namespace ft::test
