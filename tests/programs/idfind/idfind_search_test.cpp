// The search for ID numbers by name, through the dispatcher: matches in two
// columns of ten, twenty at a time with F2 for the rest, and every match
// found whatever state the name directory is in.
#include <gtest/gtest.h>

#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// smiths "SMITH nn" with IDs 200 + nn, among other names before and after.
Department WithSmiths(int smiths) {
  // The masters stand in the order they are added here, which is neither ID nor name order. A list
  // that comes up in name order therefore got it from the name index.
  Department d;
  auto add = [&](float id, const std::string& name) {
    Fighter f;
    f.id = id;
    f.name = name;
    d.fighters.push_back(f);
  };
  add(7, "TAYLOR ANN");
  add(31, "SMYTH KIM");
  // Counts down, so SMITH 12 is written before SMITH 01 and a search that followed master order
  // would list them backwards. ADAMS JO goes in among the smiths only when there are at least
  // five; WithSmiths(3) has no such record.
  for (int i = smiths; i >= 1; --i) {
    // Two digits keep text order and number order alike: "SMITH 02" sorts before "SMITH 10", where
    // "SMITH 2" would sort after it. This holds up to 99 smiths.
    add(static_cast<float>(200 + i), "SMITH " + ZeroFill(static_cast<float>(i), 2));
    if (i == 5) add(12345, "ADAMS JO");
  }
  add(8, "SMALL TED");
  add(9, "smith low");
  add(10, " BLANK LEADER");
  add(11, "SNOW AL");
  return d;
}

// One whole run from start to end: the constructor writes the files, feeds the keys and runs the
// program, and the test then reads the screen that the last key left. The harness is a member so
// that its files and console outlive the run.
struct Search {
  Harness h;
  RunResult result;
  Search(const Department& d, const std::string& keys,
         const std::function<void(Harness&)>& change = {}) {
    d.Write(h.Dir());
    // The change must come after the files are written, or Write would put the intact ones back,
    // and before the run that is to meet it.
    if (change) change(h);
    // The "1" picks SEARCH FOR ID NUMBER on the training utilities menu, so the keys of each test
    // begin on the search screen.
    h.console.AddKeys("1" + keys);
    result = h.Run("IDFIND");
  }
};

// The twelve smiths of WithSmiths(12) found.
constexpr std::string_view TwelveSmiths = R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        201   SMITH 01                          211   SMITH 11
        202   SMITH 02                          212   SMITH 12
        203   SMITH 03
        204   SMITH 04
        205   SMITH 05
        206   SMITH 06
        207   SMITH 07
        208   SMITH 08
        209   SMITH 09
        210   SMITH 10









)";

// In name order the smiths stand between SMALL TED and SMYTH KIM, which "SMI" must leave out on
// either side. Ten matches fill the left column and the eleventh, ID 211, opens the right one.
TEST(IdSearch, TwelveMatchesFillTheLeftColumnAndStartTheRight) {
  Search s(WithSmiths(12), "SMI{ENTER}");
  // The script ends while the search still waits for a name, and the run then stops with 3. A run
  // that the user leaves through the menus ends with 0.
  EXPECT_EQ(s.result.exitStatus, 3);
  ExpectScreen(s.h.console, TwelveSmiths);
  // The cursor waits in the cleared name field for the next name.
  EXPECT_EQ(s.h.console.CursorRow(), 3);
  // Rows and columns count from 1: ENTER NAME takes columns 25 to 34, a blank follows, and the
  // field starts at 36.
  EXPECT_EQ(s.h.console.CursorColumn(), 36);
}

// The last page of WithSmiths(45) found: the smiths 41 to 45, no word of more.
constexpr std::string_view LastFiveSmiths = R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        241   SMITH 41
        242   SMITH 42
        243   SMITH 43
        244   SMITH 44
        245   SMITH 45














)";

// 45 matches make two full pages and a last one of five. Each page needs its own Search, since the
// screen can be compared only where a run ends; the keys before it are replayed from the start.
TEST(IdSearch, MoreThanTwentyMatchesAreShownTwentyAtATime) {
  const Department d = WithSmiths(45);
  Search first(d, "SMITH{ENTER}");
  ExpectScreen(first.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU
                                                                      F2 = MORE
                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        201   SMITH 01                          211   SMITH 11
        202   SMITH 02                          212   SMITH 12
        203   SMITH 03                          213   SMITH 13
        204   SMITH 04                          214   SMITH 14
        205   SMITH 05                          215   SMITH 15
        206   SMITH 06                          216   SMITH 16
        207   SMITH 07                          217   SMITH 17
        208   SMITH 08                          218   SMITH 18
        209   SMITH 09                          219   SMITH 19
        210   SMITH 10                          220   SMITH 20







MORE NAMES FOLLOW - PRESS F2 FOR THE NEXT 20

)");
  Search second(d, "SMITH{ENTER}{F2}");
  ExpectScreen(second.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU
                                                                      F2 = MORE
                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        221   SMITH 21                          231   SMITH 31
        222   SMITH 22                          232   SMITH 32
        223   SMITH 23                          233   SMITH 33
        224   SMITH 24                          234   SMITH 34
        225   SMITH 25                          235   SMITH 35
        226   SMITH 26                          236   SMITH 36
        227   SMITH 27                          237   SMITH 37
        228   SMITH 28                          238   SMITH 38
        229   SMITH 29                          239   SMITH 39
        230   SMITH 30                          240   SMITH 40







MORE NAMES FOLLOW - PRESS F2 FOR THE NEXT 20

)");
  // Two pages have shown 40 of the 45 names. The last five must also take away the F2 label, the
  // notice at the foot and the right column of the page before.
  Search last(d, "SMITH{ENTER}{F2}{F2}");
  ExpectScreen(last.h.console, LastFiveSmiths);
  // F2 without more to show, and before any search, only takes the name again.
  Search again(d, "SMITH{ENTER}{F2}{F2}{F2}");
  // The third F2 finds nothing to page to: it must neither blank the list nor start over at SMITH
  // 01.
  ExpectScreen(again.h.console, LastFiveSmiths);
  // Before the first search the field still shows its twenty underscores; on the screens after a
  // search it is blank.
  Search none(d, "{F2}");
  ExpectScreen(none.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME ____________________

      ID NO   NAME                            ID NO   NAME




















)");
  // Exactly twenty: no word of more.
  Search twenty(WithSmiths(20), "SMITH{ENTER}");
  // A full page alone is no reason to offer F2. The program must know whether a twenty-first match
  // exists, and here SMYTH KIM follows SMITH 20.
  ExpectScreen(twenty.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        201   SMITH 01                          211   SMITH 11
        202   SMITH 02                          212   SMITH 12
        203   SMITH 03                          213   SMITH 13
        204   SMITH 04                          214   SMITH 14
        205   SMITH 05                          215   SMITH 15
        206   SMITH 06                          216   SMITH 16
        207   SMITH 07                          217   SMITH 17
        208   SMITH 08                          218   SMITH 18
        209   SMITH 09                          219   SMITH 19
        210   SMITH 10                          220   SMITH 20









)");
}

struct DirectoryCase {
  const char* what;
  std::function<void(Harness&)> change;
};
// GoogleTest finds this by its name and prints the label for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.what; }

// The directory entry of a character, set to start.
void SetStart(Harness& h, char c, int start) {
  std::string bytes = ReadFileBytes(h.File("ALF28001.DAT"));
  // The directory holds six bytes for each character from the blank on: the character, then its
  // start in five digits. 'S' is 51 places after the blank, so its entry begins at byte 306.
  const std::size_t entry = static_cast<std::size_t>(c - ' ') * 6;
  // Guards the layout before anything is overwritten. A failure here leaves only SetStart, with
  // the file unchanged, and the test goes on but counts as failed.
  ASSERT_EQ(bytes[entry], c);
  // Exactly five digits replace five, so the entries behind keep their places.
  bytes.replace(entry + 1, 5, ZeroFill(static_cast<float>(start), 5));
  WriteFileBytes(h.File("ALF28001.DAT"), bytes);
}

class IdSearchDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(IdSearchDirectory, EveryMatchIsFoundWhateverTheDirectoryHolds) {
  const Department d = WithSmiths(12);
  // The same search with the directory intact. If it fails too, the cause is not the damage under
  // test.
  Search reference(d, "SMITH{ENTER}");
  Search s(d, "SMITH{ENTER}", GetParam().change);
  ExpectScreen(reference.h.console, TwelveSmiths);
  ExpectScreen(s.h.console, TwelveSmiths);
}

// With twelve smiths the index has 19 names: " BLANK LEADER", ADAMS JO, SMALL TED, then SMITH 01
// as the fourth, so the right start for 'S' is 3. A start of 7 would pass over SMITH 01 to 03, 2
// points at ADAMS JO, and 900 lies far behind the last name.
INSTANTIATE_TEST_SUITE_P(
    IdSearch, IdSearchDirectory,
    ::testing::Values(
        DirectoryCase{"missing",
                      [](Harness& h) { std::filesystem::remove(h.File("ALF28001.DAT")); }},
        DirectoryCase{"empty", [](Harness& h) { WriteFileBytes(h.File("ALF28001.DAT"), ""); }},
        DirectoryCase{"cut short",
                      [](Harness& h) {
                        // 300 bytes are 50 entries, blank to 'Q', so the one for 'S' is gone while
                        // the file still exists and begins correctly.
                        WriteFileBytes(h.File("ALF28001.DAT"),
                                       ReadFileBytes(h.File("ALF28001.DAT")).substr(0, 300));
                      }},
        DirectoryCase{"start too late", [](Harness& h) { SetStart(h, 'S', 7); }},
        DirectoryCase{"start too early", [](Harness& h) { SetStart(h, 'S', 2); }},
        DirectoryCase{"no start", [](Harness& h) { SetStart(h, 'S', 0); }},
        DirectoryCase{"start beyond the index", [](Harness& h) { SetStart(h, 'S', 900); }}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores: "cut short" becomes "cut_short".
      // Labels must still differ after this, as GoogleTest refuses two equal names.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(IdSearch, ListsOnlyNamesThatBeginWithTheTextAsStored) {
  const Department d = WithSmiths(3);
  // Case counts: the three upper-case smiths stay out.
  Search lower(d, "smi{ENTER}");
  ExpectScreen(lower.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

          9   smith low


















)");
  // An empty field does not list everybody; it finds just the name that begins with a blank. That
  // blank is shown too, so the name stands one column further right.
  Search blank(d, "{ENTER}");
  ExpectScreen(blank.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

         10    BLANK LEADER


















)");
  // No match leaves the list empty without a message.
  Search none(d, "SMITH 9{ENTER}");
  ExpectScreen(none.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME




















)");
  Search one(d, "SMA{ENTER}");
  ExpectScreen(one.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

          8   SMALL TED


















)");
  // A new search clears the matches of the last one.
  Search next(d, "SMI{ENTER}T{ENTER}");
  // Three smiths were listed before, and the one match for "T" overwrites only the first row. The
  // other two rows must be cleared.
  ExpectScreen(next.h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

          7   TAYLOR ANN


















)");
}

TEST(IdSearch, FOneGoesBackToTheMenuAndFromThereToTheUtilities) {
  const Department d = WithSmiths(3);
  Search menu(d, "SMI{ENTER}{F1}");
  ExpectScreen(menu.h.console, R"(
KWS30003                       TRAINING UTILITIES                     F1 = MENU







                            1 - SEARCH FOR ID NUMBER

                            2 - PRINT ALL ID NUMBERS

                            _ - SELECT FUNCTION












)");
  Search out(d, "{F1}{ENTER}{F1}{F1}");  // Enter on the menu takes the last selection again
  // The menu and the search are one program, so going back and forth starts nothing new. The first
  // F1 leaves the search, Enter opens it again, the second F1 leaves it, and the third, pressed on
  // the menu, starts UTILMENU.
  EXPECT_EQ(out.result.started, (std::vector<std::string>{"IDFIND", "UTILMENU"}));
}

}  // namespace
}  // namespace ft::test
