// The search for ID numbers by name, through the dispatcher: matches in two
// columns of ten, twenty at a time with F2 for the rest, and every match
// found whatever state the name directory is in.
#include <gtest/gtest.h>

#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace ft::test {
namespace {

// smiths "SMITH nn" with IDs 200 + nn, among other names before and after.
Department WithSmiths(int smiths) {
  Department d;
  auto add = [&](float id, const std::string& name) {
    Fighter f;
    f.id = id;
    f.name = name;
    d.fighters.push_back(f);
  };
  add(7, "TAYLOR ANN");
  add(31, "SMYTH KIM");
  for (int i = smiths; i >= 1; --i) {
    add(static_cast<float>(200 + i), "SMITH " + ZeroFill(static_cast<float>(i), 2));
    if (i == 5) add(12345, "ADAMS JO");
  }
  add(8, "SMALL TED");
  add(9, "smith low");
  add(10, " BLANK LEADER");
  add(11, "SNOW AL");
  return d;
}

struct Search {
  Harness h;
  RunResult result;
  Search(const Department& d, const std::string& keys,
         const std::function<void(Harness&)>& change = {}) {
    d.Write(h.Dir());
    if (change) change(h);
    h.console.AddKeys("1" + keys);
    result = h.Run("IDFIND");
  }
};

const std::vector<Text> SearchScreen{
    {1, 1, "KWS30004"},     {1, 31, "SEARCH FOR ID NUMBER"}, {1, 71, "F1 = MENU"},
    {3, 25, "ENTER NAME "}, {5, 7, "ID NO   NAME"},          {5, 47, "ID NO   NAME"},
};

std::vector<Text> With(std::vector<Text> base, const std::vector<Text>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST(IdSearch, TwelveMatchesFillTheLeftColumnAndStartTheRight) {
  Search s(WithSmiths(12), "SMI{ENTER}");
  EXPECT_EQ(s.result.exitStatus, 3);
  EXPECT_EQ(s.h.Screen(), ScreenOf(With(SearchScreen, {
                                                          {7, 7, "  201   SMITH 01"},
                                                          {8, 7, "  202   SMITH 02"},
                                                          {9, 7, "  203   SMITH 03"},
                                                          {10, 7, "  204   SMITH 04"},
                                                          {11, 7, "  205   SMITH 05"},
                                                          {12, 7, "  206   SMITH 06"},
                                                          {13, 7, "  207   SMITH 07"},
                                                          {14, 7, "  208   SMITH 08"},
                                                          {15, 7, "  209   SMITH 09"},
                                                          {16, 7, "  210   SMITH 10"},
                                                          {7, 47, "  211   SMITH 11"},
                                                          {8, 47, "  212   SMITH 12"},
                                                      })));
  // The cursor waits in the cleared name field for the next name.
  EXPECT_EQ(s.h.console.CursorRow(), 3);
  EXPECT_EQ(s.h.console.CursorColumn(), 36);
}

TEST(IdSearch, MoreThanTwentyMatchesAreShownTwentyAtATime) {
  const Department d = WithSmiths(45);
  Search first(d, "SMITH{ENTER}");
  // Matches from..to of the smiths, with or without the word of more.
  auto screen = [](int from, int to, bool more) {
    std::vector<std::string> texts;
    texts.reserve(20);
    std::vector<Text> items = SearchScreen;
    for (int k = from; k <= to; ++k) {
      const int i = k - from + 1;
      texts.push_back("  " + std::to_string(200 + k) + "   SMITH " +
                      ZeroFill(static_cast<float>(k), 2));
      items.push_back({i <= 10 ? i + 6 : i - 4, i <= 10 ? 7 : 47, texts.back()});
    }
    if (more) {
      items.push_back({2, 71, "F2 = MORE"});
      items.push_back({24, 1, "MORE NAMES FOLLOW - PRESS F2 FOR THE NEXT 20"});
    }
    return ScreenOf(items);
  };
  EXPECT_EQ(first.h.Screen(), screen(1, 20, true));
  Search second(d, "SMITH{ENTER}{F2}");
  EXPECT_EQ(second.h.Screen(), screen(21, 40, true));
  Search last(d, "SMITH{ENTER}{F2}{F2}");
  EXPECT_EQ(last.h.Screen(), screen(41, 45, false));
  // F2 without more to show, and before any search, only takes the name again.
  Search again(d, "SMITH{ENTER}{F2}{F2}{F2}");
  EXPECT_EQ(again.h.Screen(), screen(41, 45, false));
  Search none(d, "{F2}");
  EXPECT_EQ(none.h.Screen(), ScreenOf(With(SearchScreen, {{3, 36, "____________________"}})));
  // Exactly twenty: no word of more.
  Search twenty(WithSmiths(20), "SMITH{ENTER}");
  EXPECT_EQ(twenty.h.Screen(), screen(1, 20, false));
}

struct DirectoryCase {
  const char* what;
  std::function<void(Harness&)> change;
};
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.what; }

// The directory entry of a character, set to start.
void SetStart(Harness& h, char c, int start) {
  std::string bytes = ReadFileBytes(h.File("ALF28001.DAT"));
  const std::size_t entry = static_cast<std::size_t>(c - ' ') * 6;
  ASSERT_EQ(bytes[entry], c);
  bytes.replace(entry + 1, 5, ZeroFill(static_cast<float>(start), 5));
  WriteFileBytes(h.File("ALF28001.DAT"), bytes);
}

class IdSearchDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(IdSearchDirectory, EveryMatchIsFoundWhateverTheDirectoryHolds) {
  const Department d = WithSmiths(12);
  Search reference(d, "SMITH{ENTER}");
  Search s(d, "SMITH{ENTER}", GetParam().change);
  EXPECT_EQ(s.h.Screen(), reference.h.Screen());
  EXPECT_EQ(s.h.console.Row(18), reference.h.console.Row(18));
}

INSTANTIATE_TEST_SUITE_P(
    IdSearch, IdSearchDirectory,
    ::testing::Values(
        DirectoryCase{"missing",
                      [](Harness& h) { std::filesystem::remove(h.File("ALF28001.DAT")); }},
        DirectoryCase{"empty", [](Harness& h) { WriteFileBytes(h.File("ALF28001.DAT"), ""); }},
        DirectoryCase{"cut short",
                      [](Harness& h) {
                        WriteFileBytes(h.File("ALF28001.DAT"),
                                       ReadFileBytes(h.File("ALF28001.DAT")).substr(0, 300));
                      }},
        DirectoryCase{"start too late", [](Harness& h) { SetStart(h, 'S', 7); }},
        DirectoryCase{"start too early", [](Harness& h) { SetStart(h, 'S', 2); }},
        DirectoryCase{"no start", [](Harness& h) { SetStart(h, 'S', 0); }},
        DirectoryCase{"start beyond the index", [](Harness& h) { SetStart(h, 'S', 900); }}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(IdSearch, ListsOnlyNamesThatBeginWithTheTextAsStored) {
  const Department d = WithSmiths(3);
  Search lower(d, "smi{ENTER}");
  EXPECT_EQ(lower.h.console.Row(7).substr(6, 28), "    9   smith low           ");
  EXPECT_EQ(lower.h.console.Row(8), std::string(80, ' '));
  Search blank(d, "{ENTER}");
  EXPECT_EQ(blank.h.console.Row(7).substr(6, 28), "   10    BLANK LEADER       ");
  EXPECT_EQ(blank.h.console.Row(8), std::string(80, ' '));
  Search none(d, "SMITH 9{ENTER}");
  EXPECT_EQ(none.h.Screen(), ScreenOf(SearchScreen));
  Search one(d, "SMA{ENTER}");
  EXPECT_EQ(one.h.console.Row(7).substr(6, 28), "    8   SMALL TED           ");
  // A new search clears the matches of the last one.
  Search next(d, "SMI{ENTER}T{ENTER}");
  EXPECT_EQ(next.h.Screen(), ScreenOf(With(SearchScreen, {{7, 7, "    7   TAYLOR ANN"}})));
}

TEST(IdSearch, FOneGoesBackToTheMenuAndFromThereToTheUtilities) {
  const Department d = WithSmiths(3);
  Search menu(d, "SMI{ENTER}{F1}");
  EXPECT_EQ(menu.h.Screen(), ScreenOf({{1, 1, "KWS30003"},
                                       {1, 32, "TRAINING UTILITIES"},
                                       {1, 71, "F1 = MENU"},
                                       {9, 29, "1 - SEARCH FOR ID NUMBER"},
                                       {11, 29, "2 - PRINT ALL ID NUMBERS"},
                                       {13, 29, "_ - SELECT FUNCTION"}}));
  Search out(d, "{F1}{ENTER}{F1}{F1}");  // Enter on the menu takes the last selection again
  EXPECT_EQ(out.result.started, (std::vector<std::string>{"IDFIND", "UTILMENU"}));
}

}  // namespace
}  // namespace ft::test
