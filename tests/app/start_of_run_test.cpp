// The start of a run: what stopped runs left beside the files goes, whichever
// program left it, and a sort a stopped run had asked for is done again
// before the program asked for, the chain going on from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "records/files.h"
#include "records/leftovers.h"
#include "records/sort_request.h"
#include "storage/replace.h"
#include "tests/support/folder.h"
#include "tests/support/harness.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;

// Every file in the folder, by name, with its bytes.
std::map<std::string, std::string> Listing(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = ReadFileBytes(entry.path());
  }
  return files;
}

SampleOptions Small() {
  SampleOptions options;
  options.fighters = 12;
  options.deleted = 2;
  return options;
}

TEST(StartOfRun, WhatAnyStoppedRunLeftBesideTheFilesGoesAtAnyStart) {
  // Left by a restore, a history restore, the purge, the year-end, the
  // record sort and SORTNEXT; each program started removes all of them.
  const std::vector<std::string> left{"KWR28001.DAT.NEW", "HST28002.DAT.NEW", "KWR28001.TMP",
                                      "TMP28001.ADX",     "EOD28.TMP",        "KWR28005.DAT.NEW",
                                      "KWSORT.TMP",       "ALF28001.TMP",     "ALF28001.DAT.NEW"};
  for (const char* program : {"UTILMENU", "RPTMENU", "RATEMNT", "IDFIND"}) {
    Harness h;
    MakeSampleDepartment(h.Dir(), Small());
    const auto before = Listing(h.Dir());
    for (const std::string& name : left) WriteFileBytes(h.File(name), "left by a stopped run");
    // A file of the user's beside them is no leftover.
    WriteFileBytes(h.File("KWR28001.BAK"), "the user's own copy");
    h.Run(program, "{F1}{F1}");
    auto after = Listing(h.Dir());
    EXPECT_EQ(after.erase("KWR28001.BAK"), 1u) << program;
    EXPECT_EQ(after, before) << program;
  }
}

TEST(StartOfRun, EveryNewFileOfTheSystemsReplacementsCountsAsALeftover) {
  const std::vector<std::string>& names = StoppedRunLeftovers();
  for (const char* name : {"KWR28000.DAT.NEW", "EODH28.DAT.NEW", "TMP28001.IDX", "KWR28003.TMP",
                           "KWSORT.TMP", "ALF28001.TMP"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  for (const char* data : {"KWR28001.DAT", "HST28001.DAT", "EOD28.DAT", "ALF28001.DAT",
                           "KWSORTK.DAT", "REPLACE.JNL"}) {
    EXPECT_EQ(std::find(names.begin(), names.end(), data), names.end()) << data;
  }
}

TEST(StartOfRun, LeftoversStayWhileAJournalThatIsNotObeyedMayNameThem) {
  Harness h;
  MakeSampleDepartment(h.Dir(), Small());
  const std::string journal =
      "FIRETRAIN REPLACE 1\nKWR28005.DAT.NEW\tKWR28005.DAT\nKWR28001.DAT\tKWR28002.DAT\nEND\n";
  WriteFileBytes(h.File("KWR28005.DAT.NEW"), "new rates");
  WriteFileBytes(h.File(ReplaceJournalFile), journal);
  h.Run("UTILMENU", "x{F1}");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28005.DAT.NEW")), "new rates");
}

// The ID index of the sample with its entries turned round, as a purge or
// a restore stopped before its sort would have left an index to be sorted.
std::string Reversed(const fs::path& file, std::size_t length) {
  const std::string bytes = ReadFileBytes(file);
  std::string out;
  for (std::size_t at = bytes.size(); at >= length; at -= length)
    out += bytes.substr(at - length, length);
  return out;
}

TEST(StartOfRun, ASortAskedForIsDoneAgainAndTheChainGoesOn) {
  const struct {
    SortRequest request;
    const char* started;  // the program the user started
    std::vector<std::string> chain;
  } cases[] = {
      // The purge's first sort: then its second, and SORTNEXT.
      {{"PURGEDEL", '1', "KWR28001.IDX", 13},
       "RPTMENU",
       {"RECSORT", "PURGEDEL", "RECSORT", "SORTNEXT", "UTILMENU", "MAINMENU"}},
      // The restore's second sort, from a run stopped after the first.
      {{"BACKREST", '2', "KWR28001.ADX", 33},
       "UTILMENU",
       {"RECSORT", "BACKREST", "UTILMENU", "MAINMENU"}},
  };
  for (const auto& c : cases) {
    Harness h;
    MakeSampleDepartment(h.Dir(), Small());
    const auto sorted = Listing(h.Dir());
    const std::string file = c.request.SortFile;
    const auto length = static_cast<std::size_t>(c.request.SortRecordLength);
    WriteFileBytes(h.File(file), Reversed(h.File(file), length));
    RequestSort(h.Dir(), c.request);
    const RunResult result = h.Run(c.started, "{F1}");
    EXPECT_EQ(result.exitStatus, 0) << file << ": " << result.message;
    EXPECT_EQ(result.started, c.chain) << file;
    EXPECT_EQ(Listing(h.Dir()), sorted) << file;
  }
}

TEST(StartOfRun, ARequestNoSortWouldTakeIsLeftToTheProgramStarted) {
  // The end of a restore names the utilities menu, which takes it; a
  // request for a file that is not there is no sort to do again.
  const SortRequest requests[] = {{"UTILMENU", '1', "UTILMENU", 0},
                                  {"PURGEDEL", '1', "KWR28001.IDX", 13}};
  for (const SortRequest& request : requests) {
    Harness h;
    MakeSampleDepartment(h.Dir(), Small());
    if (request.SortFile != "UTILMENU") fs::remove(h.File(request.SortFile));
    RequestSort(h.Dir(), request);
    const RunResult result = h.Run("UTILMENU", "{F1}");
    EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU", "MAINMENU"}))
        << request.SortFile;
    EXPECT_FALSE(fs::exists(h.File(std::string(SortRequestFile)))) << request.SortFile;
  }
}

}  // namespace
}  // namespace ft::test
