// SHORTRPT: the report of who is behind the training requirements of
// REQUIRE.CSV in the current year. The selection screen takes the report
// date, the last month counted and all fire fighters or one ID; the report
// goes to the printer as every report does, and F1 hands control back to
// the main menu after the form-feed line that ejects the last page.
#include "programs/shortrpt/shortrpt.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/shortrpt/current_set.h"
#include "programs/shortrpt/layout.h"
#include "programs/shortrpt/printout.h"
#include "records/constants.h"
#include "records/format.h"
#include "records/requirements.h"
#include "reportframe/delivery_message.h"
#include "reportframe/report_date.h"
#include "reportframe/reports.h"
#include "storage/fault.h"
#include "storage/form_feed.h"

namespace ft {

namespace {

struct DatePart {
  int column;
  float minimum;
  float maximum;
};
constexpr std::array<DatePart, 3> DateParts{{{44, 1, 12}, {47, 1, 31}, {50, 0, 99}}};
constexpr NumberField ThroughEntry{7, 46, 2, 1, 12};
constexpr NumberField IdEntry{11, 44, 5, 1, 99999};
constexpr int ListAllRow = 9;
constexpr int ListAllColumn = 56;

// How long a message that ends the program stays readable.
constexpr std::chrono::milliseconds MessagePause{3000};

// Statuses after which an entry is asked again: the function keys other
// than F1 and the minus key take no value.
bool AskAgain(int16_t status) {
  return status != StatusEnter && status != StatusF1 && status != StatusBackspace;
}

class ShortfallReport {
 public:
  explicit ShortfallReport(Session& session) : session_(session), form_(session.console) {}

  HandOver Run() {
    try {
      while (Select()) Print();
      if (session_.printer.Printed()) session_.printer.PrintLine(FormFeedLine);
      session_.printer.EndRun();
    } catch (const PrinterFault& fault) {
      Stop(PrinterFaultMessage("REPORT NOT PRINTED - ", fault));
      try {
        session_.printer.EndRun();  // what is left of the failed job is dropped
      } catch (const PrinterFault&) {
      }
    }
    ClearForHandOver(session_.console);
    return {"MAINMENU"};
  }

 private:
  // The selection screen; false when the user left with F1.
  bool Select() {
    PaintScreen(form_, ShortfallLayouts(), ShortfallScreen);
    ShowTaken();
    if (!message_.empty()) ShowMessage(form_, message_);
    message_.clear();
    const LoopEnd end =
        RunFieldLoop(form_, ShortfallFieldCount, [this](int field) { RunField(field); });
    return end == LoopEnd::Done;
  }

  void ShowTaken() {
    for (std::size_t part = 0; part < DateParts.size(); ++part) {
      if (taken_[part]) WriteAt(form_.console, 5, DateParts[part].column, ZeroFill(date_[part], 2));
    }
  }

  void RunField(int field) {
    if (field >= DateMonthField && field <= DateYearField) {
      DateField(static_cast<std::size_t>(field - DateMonthField));
    } else if (field == ThroughField) {
      ThroughMonth();
    } else if (field == ListAllField) {
      ListAll();
    } else if (field == IdField) {
      Id();
    }
  }

  void DateField(std::size_t part) {
    const DatePart& p = DateParts[part];
    for (;;) {
      const float value = EnterNumber(form_, {5, p.column, 2, p.minimum, p.maximum}, date_[part]);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus != StatusEnter) return;
      taken_[part] = true;
      WriteAt(form_.console, 5, p.column, ZeroFill(value, 2));
      return;
    }
  }

  void ThroughMonth() {
    for (;;) {
      const float value = EnterNumber(form_, ThroughEntry, through_);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus != StatusEnter) return;
      WriteAt(form_.console, 7, 50, PadText(MonthName(static_cast<int>(std::lround(value))), 9));
      return;
    }
  }

  void ListAll() {
    std::string answer;
    for (;;) {
      std::string previous;
      answer = EnterText(form_, ListAllRow, ListAllColumn, 1, previous);
      if (form_.EntryStatus == StatusF1) return;
      if (answer == "Y" || answer == "N") break;
    }
    listAll_ = answer == "Y";
    if (listAll_) form_.CurrentField = IdField;
  }

  void Id() {
    for (;;) {
      float previous = 1;
      const float id = EnterNumber(form_, IdEntry, previous);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus != StatusEnter) return;
      ShowMessage(form_, Blanks80);
      id_ = id;
      try {
        if (Hours().Find(id)) return;
        ShowMessage(form_, "INVALID ID NO");
      } catch (const SetUnreadable& unreadable) {
        ShowMessage(form_, unreadable.what());
      }
      form_.CurrentField = ListAllField;
      return;
    }
  }

  CurrentHours& Hours() {
    if (!hours_) hours_.emplace(session_);
    return *hours_;
  }

  // Prints the report, again as long as the user asks for it; a fault of
  // REQUIRE.CSV or of the set prints nothing and is told on the selection
  // screen painted again.
  void Print() {
    RequirementsRead read;
    try {
      read = ReadRequirements(session_.dir);
    } catch (const FileFault&) {
      message_ = RequirementsFaultMessage;
      return;
    }
    if (read.Faulty()) {
      message_ = RequirementsFaultMessage;
      return;
    }
    try {
      Hours();
    } catch (const SetUnreadable& unreadable) {
      message_ = unreadable.what();
      return;
    }
    const ReportDateRecord date = MakeReportDate(
        static_cast<int>(date_[0]), static_cast<int>(date_[1]), static_cast<int>(date_[2]));
    const int through = static_cast<int>(std::lround(through_));
    do {
      ShowWaitNotice(form_);
      try {
        PrintOnce(read.requirements, date, through);
      } catch (const SetUnreadable& unreadable) {
        // A file found damaged in the middle of the report: its last page
        // is ejected.
        session_.printer.PrintLine(FormFeedLine);
        session_.printer.EndJob();
        message_ = unreadable.what();
        return;
      }
      session_.printer.EndJob();
      WriteAt(session_.console, 12, 31, "PRINT ANOTHER REPORT (Y/N) _");
    } while (AskYesNoUnderMessage(form_, 12, 58, session_.printer.LastDelivery()) == "Y");
  }

  void PrintOnce(const std::vector<Requirement>& requirements, const ReportDateRecord& date,
                 int through) {
    CurrentHours& hours = Hours();
    ShortfallPrintout printout(session_.printer, date, through, hours.Titles(), firstPagePrinted_);
    std::vector<std::int64_t> meeting(requirements.size(), 0);
    std::int64_t counted = 0;
    const int months = MonthsCounted(through);
    const auto count = [&](const CountedFighter& fighter) {
      ++counted;
      std::vector<Shortfall> shortfalls;
      for (std::size_t i = 0; i < requirements.size(); ++i) {
        const Standing s = Measure(requirements[i], fighter.tenths, months);
        if (s.Met()) {
          ++meeting[i];
        } else {
          shortfalls.push_back({requirements[i], s});
        }
      }
      printout.FireFighter(fighter.id, fighter.name, shortfalls);
    };
    if (listAll_) {
      for (int p = 1; p <= hours.Entries(); ++p) {
        const CountedFighter fighter = hours.Read(p);
        if (!fighter.deleted) count(fighter);
      }
    } else if (const std::optional<CountedFighter> fighter = hours.Find(id_)) {
      count(*fighter);
    }
    printout.Finish(requirements, meeting, counted);
  }

  void Stop(std::string_view message) {
    ShowMessage(form_, message);
    session_.console.Pause(MessagePause);
  }

  Session& session_;
  Form form_;
  std::array<float, 3> date_{};  // month, day, year as last accepted
  std::array<bool, 3> taken_{};
  float through_ = 0;
  bool listAll_ = false;
  float id_ = 0;
  bool firstPagePrinted_ = false;
  std::string message_;  // for row 24 of the selection screen painted next
  std::optional<CurrentHours> hours_;
};

}  // namespace

HandOver RunShortRpt(Session& session) {
  DefineFunctionKeys();
  ShortfallReport report(session);
  return report.Run();
}

}  // namespace ft
