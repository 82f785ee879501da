/*
 * Runs the export with --shortfalls, which sets the hours of a department against a requirements
 * file in the same folder, and checks the CSV. Each test writes the current set into its own
 * temporary folder and then, where the case needs one, the requirements file. Status 0 comes with
 * rows or the header alone, 1 with a faulty requirements file and 2 with refused options; the last
 * two leave standard output empty.
 */
#include <gtest/gtest.h>

#include "records/requirements.h"
#include "tests/support/folder.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/export/shortfall_department.h"

namespace ft {
namespace {

using test::Export;
using test::TempDir;

const std::string Header = "id,name,category,title,level,per,required,done,short,months\r\n";

TEST(ExportShortfalls, OneRowPerFireFighterAndRequirementNotMetDeletedMastersLeftOut) {
  TempDir dir;
  test::WriteCurrent(dir.path(), test::BehindDepartment());
  test::WriteFileBytes(dir.path() / RequirementsFile, test::BehindRequirements);
  const auto before = test::FolderBytes(dir.path());
  const test::ExportRun run = Export({"--shortfalls", "--through", "8", dir.path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, test::BehindThroughAugust);
  EXPECT_EQ(test::FolderBytes(dir.path()), before);

  // Through June every hour of the year counts, September's 50.0 too.
  const test::ExportRun year = Export({"--shortfalls", "--through", "6", dir.path().string()});
  EXPECT_EQ(year.status, 0) << year.err;
  // The training year runs from July to June, so month 6 takes in all twelve months, and month 8
  // only July and August. COOK PAT, with 0.0 done of 6.0, is short by 6.0; the months column stays
  // empty on this yearly row.
  EXPECT_EQ(year.out.find("101,ADAMS JOHN,3,"), std::string::npos) << year.out;
  EXPECT_NE(year.out.find("150,COOK PAT,3,HAZ,I,year,6.0,0.0,6.0,\r\n"), std::string::npos)
      << year.out;
}

TEST(ExportShortfalls, AMissingOrEmptyFileRequiresNothing) {
  TempDir dir;
  test::WriteCurrent(dir.path(), test::BehindDepartment());
  EXPECT_EQ(Export({"--shortfalls", "--through", "8", dir.path().string()}).out, Header);
  for (const char* text : {"", "category,level,hours,per\r\n"}) {
    test::WriteFileBytes(dir.path() / RequirementsFile, text);
    const test::ExportRun run = Export({"--shortfalls", "--through", "8", dir.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Header) << text;
  }
}

TEST(ExportShortfalls, AFaultyFileIsToldLineByLineAndNoRowIsWritten) {
  TempDir dir;
  test::WriteCurrent(dir.path(), test::BehindDepartment());
  test::WriteFileBytes(dir.path() / RequirementsFile,
                       "category,level,hours,per\r\n3,I,6,year\r\n3,IV,6,year\r\n31,I,1,week\r\n");
  const test::ExportRun run = Export({"--shortfalls", "--through", "8", dir.path().string()});
  const std::string file = (dir.path() / RequirementsFile).string();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, file + ":3: level: \"IV\": must be I, II, III or all\n" + file +
                         ":4: category: \"31\": must be a category number 1 to 28\n" + file +
                         ":4: per: \"week\": must be year or month\n"
                         "firetrain-export: " +
                         file + ": 3 faults: no rows written\n");
}

TEST(ExportShortfalls, TheMonthAndTheOptionsItGoesWithAreChecked) {
  TempDir dir;
  test::WriteCurrent(dir.path(), test::BehindDepartment());
  const std::string d = dir.path().string();
  // 0 and 13 lie just outside the months 1 to 12.
  const std::vector<std::vector<std::string>> refused{
      {"--shortfalls", "--through", "0", d},
      {"--shortfalls", "--through", "13", d},
      {"--through", "8", d},
      {"--shortfalls", "--wide", d},
      {"--shortfalls", "--set", "history", d},
      {"--shortfalls", "--year", "prior", d},
  };
  for (const auto& args : refused) {
    const test::ExportRun run = Export(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << args[1] << " " << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Without --through: this month, which counts at least July.
  const test::ExportRun run = Export({"--shortfalls", d});
  // No requirements file is written here, so the result does not hang on the month in which the
  // test runs.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind(Header, 0), 0u);
}

}  // namespace
}  // namespace ft
