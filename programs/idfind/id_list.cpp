/*
 * Prints the work list as paged text, one line per record, in the order the records stand.
 * PrintIdList reads the records and hands each to ListPrinter, which keeps the page, line and name
 * counts. A heading must come first, since it sets the line count that decides when the next page
 * begins. Printer faults are not caught here and end the list at once.
 */
#include "programs/idfind/id_list.h"

#include <string>

#include "programs/idfind/print_text.h"
#include "programs/idfind/work_list.h"
#include "records/constants.h"
#include "records/encoding.h"

namespace ft {

namespace {

class ListPrinter {
 public:
  ListPrinter(Printer& printer, const ReportDateRecord& date) : printer_(printer), date_(date) {}

  void Heading() {
    // Page 1 starts without a form feed; each later heading first ends the page before it.
    if (page_ > 0) printer_.PrintLine(FormFeedLine);
    ++page_;
    printer_.PrintLine("");
    std::string title;
    PlaceAt(title, 21, "ID NUMBERS BY NAME");
    PlaceAt(title, 56, "DATE");
    PlaceAt(title, 61, date_.month + "-" + date_.day + "-" + date_.year);
    PlaceAt(title, 71, "PAGE");
    PlaceAt(title, 76, MaskNumber(page_, 4));
    printer_.PrintLine(title);
    printer_.PrintLine("");
    std::string columns;
    PlaceAt(columns, 4, "ID NO.");
    PlaceAt(columns, 16, "NAME");
    PlaceAt(columns, 38, "CURRENT RATE   PRIOR RATE");
    printer_.PrintLine(columns);
    printer_.PrintLine("");
    // Counting from 4, the 51st name makes 55 and passes the limit of 54 in Detail.
    lines_ = 4;
  }

  // One line of the list; its text is put together in line_, whose storage
  // serves every line.
  void Detail(std::string_view name, float id, float currentRate, float priorRate) {
    // One buffer serves three numbers, so each must be placed in the line before the next
    // overwrites it.
    char text[MaskNumberRoom];
    line_.clear();
    PlaceAt(line_, 4, {text, MaskNumberInto(id, 5, 0, text)});
    PlaceAt(line_, 16, name);
    PlaceAt(line_, 40, {text, MaskNumberInto(currentRate, 2, 4, text)});
    PlaceAt(line_, 54, {text, MaskNumberInto(priorRate, 2, 4, text)});
    printer_.PrintLine(line_);
    ++lines_;
    ++total_;
    // The new heading follows the full page at once, so a list of exactly 51 names has its total
    // on page 2.
    if (lines_ > 54) Heading();
  }

  void Total() {
    printer_.PrintLine("");
    std::string line;
    PlaceAt(line, 5, MaskNumber(total_, 4));
    PlaceAt(line, 11, "- TOTAL");
    printer_.PrintLine(line);
    printer_.PrintLine(FormFeedLine);
  }

 private:
  Printer& printer_;
  const ReportDateRecord& date_;
  std::string line_;
  int page_ = 0;
  int lines_ = 0;
  long total_ = 0;
};

}  // namespace

void PrintIdList(Printer& printer, RecordFile& workList, const ReportDateRecord& date) {
  ListPrinter list(printer, date);
  list.Heading();
  // Each record read where it stands: the name, and the three MBF singles
  // behind it (as UnpackWorkList reads them).
  for (std::int64_t w = 1;; ++w) {
    // Records count from 1, and an empty view marks the end; an empty work list still gets its
    // heading and a total.
    const std::string_view record = workList.ViewRecords(w, 1);
    if (record.empty()) break;
    list.Detail(WorkListNameField.In(record), FromMbf(WorkListIdField.In(record)),
                FromMbf(WorkListCurrentField.In(record)), FromMbf(WorkListPriorField.In(record)));
  }
  list.Total();
}

}  // namespace ft
