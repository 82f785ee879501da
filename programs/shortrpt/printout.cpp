/*
 * Lays out the report page by page and sends it to the printer line by line. FireFighter is called
 * for one fire fighter after another and Finish once at the end, for the summary page. Both count
 * the body lines they print in used_, and Room or Heading starts a new page when the count reaches
 * the limit. The member line_ is a shared work line: it is filled, printed and cleared again, and
 * starting a page overwrites it.
 */
#include "programs/shortrpt/printout.h"

#include "records/constants.h"
#include "records/detail_fields.h"
#include "records/format.h"
#include "reportframe/print_mask.h"
#include "reportframe/reports.h"
#include "storage/form_feed.h"

namespace ft {

namespace {

constexpr std::string_view HoursMask = "####.#";
constexpr std::string_view CountMaskOfFive = "#####";
constexpr std::string_view ShareMask = "###.#";

// Where the values of a line stand.
constexpr int IdColumn = 1;
constexpr int NameColumn = 7;
constexpr int CategoryColumn = 28;
constexpr int TitleColumn = 31;
constexpr int LevelColumn = 37;
constexpr int PerColumn = 44;
constexpr int RequiredColumn = 51;
constexpr int DoneColumn = 59;
constexpr int ShortColumn = 67;
// The last page's: the requirement from column 7 on.
constexpr int SummaryShift = NameColumn - CategoryColumn;
constexpr int HoursColumn = 32;
constexpr int ToDateColumn = 42;
constexpr int MeetingColumn = 52;
constexpr int ShareColumn = 61;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// "JULY THROUGH OCTOBER - 4 MONTHS COUNTED".
std::string MonthsCountedText(int through) {
  // The training year begins in July, so through 10 gives 4 months, and only through 7 gives 1 and
  // the singular.
  const int months = MonthsCounted(through);
  return "JULY THROUGH " + std::string(MonthName(through)) + " - " + std::to_string(months) +
         (months == 1 ? " MONTH" : " MONTHS") + " COUNTED";
}

// The columns a requirement takes on a line: category, level and per,
// shifted by shift columns.
void PutRequirement(PrintLine& line, const Requirement& r, std::string_view title, int shift = 0) {
  line.At(CategoryColumn + shift, FormatWithMask("##", r.category, 0));
  line.At(TitleColumn + shift, title);
  line.At(LevelColumn + shift, Upper(LevelText(r.level)));
  line.At(PerColumn + shift, Upper(PerText(r.per)));
}

// The lines a fire fighter's shortfalls take, the empty line after them included.
int LinesOf(const std::vector<Shortfall>& shortfalls) {
  // Starts at 1 for the empty line. Two monthly requirements and a yearly one give 1 + 2 + 2 + 1 =
  // 6.
  int lines = 1;
  for (const Shortfall& s : shortfalls) lines += s.requirement.per == Per::Month ? 2 : 1;
  return lines;
}

}  // namespace

std::string ShortfallLine(std::int64_t id, std::string_view name, std::string_view title,
                          const Shortfall& shortfall) {
  PrintLine line;
  line.At(IdColumn, FormatWithMask(CountMaskOfFive, id, 0));
  line.At(NameColumn, name);
  PutRequirement(line, shortfall.requirement, title);
  // Hours are kept as whole tenths, so 125 prints as 12.5.
  line.At(RequiredColumn, FormatTenths(HoursMask, shortfall.standing.required));
  line.At(DoneColumn, FormatTenths(HoursMask, shortfall.standing.done));
  line.At(ShortColumn, FormatTenths(HoursMask, shortfall.standing.shortBy));
  return std::string(line.Text());
}

std::string ShortMonthsLine(const Shortfall& shortfall) {
  if (shortfall.requirement.per != Per::Month) return {};
  PrintLine line;
  line.At(NameColumn, "MONTHS SHORT: " + MonthsText(shortfall.standing.monthsShort));
  return std::string(line.Text());
}

// The date, the titles and the first-page flag are held by reference, so the caller must keep them
// alive as long as the printout. The flag is also written through, which is how the next printout
// of the same run learns that a page has gone out.
ShortfallPrintout::ShortfallPrintout(Printer& printer, const ReportDateRecord& date, int through,
                                     const std::array<std::string, CategoryTitles>& titles,
                                     bool& firstPagePrinted)
    : printer_(printer),
      date_(date),
      through_(through),
      titles_(titles),
      firstPagePrinted_(firstPagePrinted) {}

// The form feed goes before a page and not after it, so the last page stays in the printer until
// the caller sends one. Page numbers start at 1 for each printout, while the first-page flag
// carries over. The heading's own lines are not counted in used_.
void ShortfallPrintout::Heading() {
  if (firstPagePrinted_) printer_.PrintLine(FormFeedLine);
  firstPagePrinted_ = true;
  ++page_;
  line_.Clear();
  line_.At(11, ShortfallTitle);
  line_.At(58, "DATE " + date_.month + "-" + date_.day + "-" + date_.year);
  line_.At(73, "PAGE ");
  line_.At(78, FormatWithMask(CountMask.substr(CountMask.size() - 3), page_, 0), 3);
  printer_.PrintLine(line_.Text());
  printer_.PrintLine("");
  line_.Clear();
  line_.At(15, MonthsCountedText(through_));
  printer_.PrintLine(line_.Text());
  printer_.PrintLine("");
  used_ = 0;
}

void ShortfallPrintout::Room(int count) {
  // With 50 lines used, 4 more fill the page to 54 and stay, while 5 would make 55 and start a new
  // one. As used_ begins at the limit, the first call starts page 1.
  if (used_ + count > ShortfallBodyLines) {
    Heading();
    line_.Clear();
    // The headings end where their numbers end: ID in column 5, REQUIRED in 56, DONE in 64 and
    // SHORT in 72.
    line_.At(IdColumn + 3, "ID").At(NameColumn, "NAME").At(CategoryColumn, "CATEGORY");
    line_.At(LevelColumn, "LEVEL").At(PerColumn, "PER").At(RequiredColumn - 2, "REQUIRED");
    line_.At(DoneColumn + 2, "DONE").At(ShortColumn + 1, "SHORT");
    BodyLine(line_.Text());
    BodyLine("");
  }
}

void ShortfallPrintout::BodyLine(std::string_view text) {
  printer_.PrintLine(text);
  ++used_;
}

void ShortfallPrintout::FireFighter(std::int64_t id, std::string_view name,
                                    const std::vector<Shortfall>& shortfalls) {
  if (shortfalls.empty()) return;
  // A fire fighter's lines stand on one page where a page can hold them.
  const int lines = LinesOf(shortfalls);
  // The column headings and the empty line below them take 2 of the 54 body lines, which leaves
  // 52. A longer block would not fit on a new page either, so it starts where the last one ended
  // and is split between requirements.
  if (lines <= ShortfallBodyLines - 2) Room(lines);
  for (const Shortfall& s : shortfalls) {
    const std::string months = ShortMonthsLine(s);
    // Room for both lines is made at once, so that the months short never stand on another page
    // than their requirement.
    Room(months.empty() ? 1 : 2);
    const auto c = static_cast<std::size_t>(s.requirement.category - 1);
    BodyLine(ShortfallLine(id, name, titles_[c], s));
    if (!months.empty()) BodyLine(months);
    anyBehind_ = true;
  }
  // An empty line after each fire fighter, where the page has room for it.
  if (used_ < ShortfallBodyLines) BodyLine("");
}

void ShortfallPrintout::Finish(const std::vector<Requirement>& requirements,
                               const std::vector<std::int64_t>& meeting, std::int64_t counted) {
  if (!anyBehind_) {
    // No page has been started when nobody is behind, so this call prints the first heading before
    // the message goes out.
    Room(2);
    line_.Clear();
    BodyLine(line_
                 .At(NameColumn, requirements.empty()
                                     ? "NO TRAINING REQUIREMENTS ARE SET (REQUIRE.CSV)"
                                     : "NO FIRE FIGHTER IS BEHIND")
                 .Text());
  }
  Heading();
  line_.Clear();
  line_.At(NameColumn, "REQUIREMENTS MET TO DATE BY THE " + std::to_string(counted) +
                           (counted == 1 ? " FIRE FIGHTER" : " FIRE FIGHTERS") + " COUNTED");
  BodyLine(line_.Text());
  BodyLine("");
  if (requirements.empty()) {
    line_.Clear();
    BodyLine(line_.At(NameColumn, "NO TRAINING REQUIREMENTS ARE SET (REQUIRE.CSV)").Text());
    return;
  }
  line_.Clear();
  line_.At(CategoryColumn + SummaryShift, "CATEGORY");
  line_.At(LevelColumn + SummaryShift, "LEVEL").At(PerColumn + SummaryShift, "PER");
  line_.At(HoursColumn + 1, "HOURS").At(ToDateColumn - 1, "TO DATE");
  line_.At(MeetingColumn - 2, "MEETING").At(ShareColumn, "SHARE");
  BodyLine(line_.Text());
  BodyLine("");
  for (std::size_t i = 0; i < requirements.size(); ++i) {
    // The new page must be started before line_ is filled, because Heading uses line_ for its own
    // text. Pages begun here carry no column headings.
    if (used_ >= ShortfallBodyLines) Heading();
    const Requirement& r = requirements[i];
    line_.Clear();
    PutRequirement(line_, r, titles_[static_cast<std::size_t>(r.category - 1)], SummaryShift);
    line_.At(HoursColumn, FormatTenths(HoursMask, r.tenths));
    // Measured against no hours at all, since only the amount required up to the month is wanted
    // here.
    line_.At(ToDateColumn,
             FormatTenths(HoursMask, Measure(r, {}, MonthsCounted(through_)).required));
    line_.At(MeetingColumn, FormatWithMask(CountMaskOfFive, meeting[i], 0));
    // The share comes in tenths of a percent, and the 1 sets one decimal: 3 of 4 fire fighters
    // print as 75.0%.
    line_.At(ShareColumn,
             FormatWithMask(ShareMask, ShareTenthsOfPercent(meeting[i], counted), 1) + "%");
    BodyLine(line_.Text());
  }
}

}  // namespace ft
