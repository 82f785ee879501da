/*
 * Searches the name index for names that begin with the typed text and shows them twenty at a
 * time. Enter finds the first entry with the text's first character, then ShowMatches scans on
 * from there; F2 resumes the scan where it stopped. The search relies on the index being in order
 * of first character, compared as unsigned values.
 */
#include "programs/idfind/name_search.h"

#include <string>
#include <string_view>

#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/idfind/layout.h"
#include "programs/idfind/print_text.h"
#include "records/constants.h"
#include "records/files.h"

namespace ft {

namespace {

constexpr int MatchesPerScreen = 20;
constexpr std::string_view MoreLegend = "F2 = MORE";
constexpr std::string_view MoreMessage = "MORE NAMES FOLLOW - PRESS F2 FOR THE NEXT 20";

// Needs s within 1 to RecordCount. The unsigned result keeps characters above 127 after the
// letters, where a signed char could put them first.
unsigned char FirstCharacter(RecordFile& nameIndex, std::int64_t s) {
  RecordTexts texts;
  ReadRecordAt(nameIndex, NameIndexKind, s, texts);
  return static_cast<unsigned char>(texts.chunks[0][0]);
}

class SearchScreen {
 public:
  SearchScreen(Form& form, IdFindFiles& files) : form_(form), files_(files) {}

  void Run() {
    PaintScreen(form_, IdFindLayout(), IdFindSearchLayout);
    for (;;) {
      std::string previous;
      const std::string name = EnterText(form_, 3, 36, 20, previous);
      if (form_.EntryStatus == StatusF1) return;
      // F2 goes on with the text of the last search, not with what now stands in the field; with
      // nothing left to show it does nothing.
      if (form_.EntryStatus == StatusF2 && next_ != 0) {
        ShowMatches();
      } else if (form_.EntryStatus == StatusEnter) {
        text_ = name;
        first_ = name.empty() ? ' ' : static_cast<unsigned char>(name[0]);
        next_ = NameSearchStart(files_.nameIndex, files_.directory, static_cast<char>(first_));
        ShowMatches();
      }
    }
  }

 private:
  // Lists up to twenty matches from next_ on and remembers where the
  // twenty-first stands.
  void ShowMatches() {
    Console& console = form_.console;
    for (int r = 1; r <= 10; ++r) {
      WriteAt(console, r + 6, 7, Blanks80.substr(0, 28));
      WriteAt(console, r + 6, 47, Blanks80.substr(0, 28));
    }
    ShowMessage(form_, Blanks80);

    std::int64_t s = next_;
    // Cleared before the scan, so only a twenty-first match sets it again.
    next_ = 0;
    const std::int64_t end = files_.nameIndex.RecordCount();
    int k = 0;
    RecordTexts texts;
    while (s >= 1 && s <= end) {
      ReadRecordAt(files_.nameIndex, NameIndexKind, s, texts);
      const std::string& entry = texts.chunks[0];
      // No later entry can match once the first character is passed. Entries that share it but
      // differ further on are merely skipped.
      if (static_cast<unsigned char>(entry[0]) > first_) break;
      if (entry.compare(0, text_.size(), text_) == 0) {
        if (k == MatchesPerScreen) {
          next_ = s;
          break;
        }
        ++k;
        // Matches 1 to 10 fill rows 7 to 16 on the left, 11 to 20 the same rows on the right.
        const int row = k <= 10 ? k + 6 : k - 4;
        const int column = k <= 10 ? 7 : 47;
        WriteAt(console, row, column,
                MaskNumber(KeyNumber(std::string_view(entry).substr(20, 5)), 5));
        WriteAt(console, row, column + 8, entry.substr(0, 20));
      }
      ++s;
    }

    WriteAt(console, 2, 71, next_ != 0 ? MoreLegend : Blanks80.substr(0, MoreLegend.size()));
    if (next_ != 0) ShowMessage(form_, MoreMessage);
    WriteAt(console, 3, 36, Blanks80.substr(0, 20));
  }

  Form& form_;
  IdFindFiles& files_;
  std::string text_;           // the name of the last search
  unsigned char first_ = ' ';  // its first character, or a blank
  std::int64_t next_ = 0;      // the next entry to look at; 0 when all were shown
};

}  // namespace

std::int64_t NameSearchStart(RecordFile& nameIndex, const std::optional<NameDirectory>& directory,
                             char c) {
  const unsigned char x = static_cast<unsigned char>(c);
  const std::int64_t count = nameIndex.RecordCount();
  if (directory) {
    const std::int64_t s = NameDirectoryStart(*directory, c);
    // The directory's start is taken only if the index confirms it as the first entry with x;
    // otherwise the search below finds it.
    if (s >= 1 && s <= count && FirstCharacter(nameIndex, s) == x &&
        (s == 1 || FirstCharacter(nameIndex, s - 1) < x)) {
      return s;
    }
  }
  // The first entry whose name begins with x or a later character.
  std::int64_t lo = 1;
  // One past the end stands for "no such entry"; an empty index gives 0 without a read.
  std::int64_t hi = count + 1;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (FirstCharacter(nameIndex, mid) < x) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // With first characters A, B, B, D, E, a search for B gives 2; for C it stops at 4, finds D and
  // gives 0.
  return lo <= count && FirstCharacter(nameIndex, lo) == x ? lo : 0;
}

void RunSearchScreen(Form& form, IdFindFiles& files) { SearchScreen(form, files).Run(); }

}  // namespace ft
