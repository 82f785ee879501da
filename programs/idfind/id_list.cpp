#include "programs/idfind/id_list.h"

#include <string>

#include "programs/idfind/print_text.h"
#include "programs/idfind/work_list.h"
#include "records/constants.h"

namespace ft {

namespace {

class ListPrinter {
 public:
  ListPrinter(Printer& printer, const ReportDateRecord& date) : printer_(printer), date_(date) {}

  void Heading() {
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
    lines_ = 4;
  }

  void Detail(const WorkListRecord& record) {
    std::string line;
    PlaceAt(line, 4, MaskNumber(record.IdNumber, 5));
    PlaceAt(line, 16, record.FighterName);
    PlaceAt(line, 40, MaskNumber(record.CurrentRate, 2, 4));
    PlaceAt(line, 54, MaskNumber(record.PriorRate, 2, 4));
    printer_.PrintLine(line);
    ++lines_;
    ++total_;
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
  int page_ = 0;
  int lines_ = 0;
  long total_ = 0;
};

}  // namespace

void PrintIdList(Printer& printer, RecordFile& workList, const ReportDateRecord& date) {
  ListPrinter list(printer, date);
  list.Heading();
  RecordTexts texts;
  for (std::int64_t w = 1; ReadRecordAt(workList, WorkListKind, w, texts) == 0; ++w) {
    list.Detail(UnpackWorkList(texts));
  }
  list.Total();
}

}  // namespace ft
