// IDFIND: finds ID numbers by the start of a name, and prints the list of
// all fire fighters by name with their ID number and the current and prior
// rate of the report month. The list is built in a work file that the
// record sort orders by name; it is printed when the sort starts IDFIND
// again.
#include "programs/idfind/idfind.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/idfind/id_list.h"
#include "programs/idfind/idfind_files.h"
#include "programs/idfind/layout.h"
#include "programs/idfind/name_search.h"
#include "programs/idfind/report_date_screen.h"
#include "programs/idfind/work_list.h"
#include "records/department.h"
#include "records/files.h"
#include "records/sort_request.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

// The first part of the list for a confirmed report date: keeps the date
// in "RPTDAT.DAT", builds the work list with the rates of the date's month
// and hands the work list to the record sort.
HandOver StartList(Session& session, Form& form, IdFindFiles& files, const ReportDateRecord& date) {
  WriteReportDate(session.File(ReportDateFile), date);
  ShowWaitNotice(form);
  BuildWorkList(session, files, std::stoi(date.month));
  ShowWaitNotice(form);
  return {RequestSort(session.dir, {"IDFIND", '1', std::string(WorkDetailFile), 35})};
}

// Why the menu cannot give what it offers: nothing without a department
// (no file is opened, so none is created empty), no list without the
// counters (no master's rates could be found in the ID index; the search by
// name needs none).
std::string_view UnavailableMessage(DepartmentState department) {
  switch (department) {
    case DepartmentState::None:
      return NoDepartmentMessage;
    case DepartmentState::MissingCounters:
      return "EOD28.DAT IS MISSING: NO RATES FOR THE LIST - RESTORE A BACK-UP (MENU 1, THEN 2)";
    case DepartmentState::Present:
      break;
  }
  return {};
}

HandOver RunMenu(Session& session, Form& form, std::string message) {
  const DepartmentState department = CurrentDepartment(session.dir);
  const std::string_view missing = UnavailableMessage(department);
  std::optional<IdFindFiles> files;
  if (department != DepartmentState::None) files.emplace(OpenIdFindFiles(session));
  float selection = 0;
  for (;;) {
    PaintScreen(form, IdFindLayout(), IdFindMenuLayout);
    if (!message.empty()) {
      ShowMessage(form, message);
    } else if (!missing.empty()) {
      ShowMessage(form, missing);
    }
    message.clear();
    for (;;) {
      EnterNumber(form, {13, 29, 1, 1, 2}, selection);
      if (form.EntryStatus == StatusF1) {
        ClearForHandOver(session.console);
        return {"UTILMENU"};
      }
      if (form.EntryStatus == StatusEnter) break;
    }
    if (selection == 1) {
      if (files) RunSearchScreen(form, *files);
      continue;
    }
    if (department != DepartmentState::Present) continue;
    const std::optional<ReportDateRecord> date = EnterReportDateScreen(form);
    if (!date) continue;
    return StartList(session, form, *files, *date);
  }
}

// The second part of the list, after the sort: prints the sorted work list
// under the report date kept in "RPTDAT.DAT", removes the work list and goes
// on to the menu with the outcome on its message line. The rates in the work
// list are those of the kept date's month; when that date was lost, the date
// typed again chooses the rates, so the work list is made and sorted anew
// (as also when the work list itself is gone).
HandOver FinishList(Session& session, Form& form) {
  std::optional<ReportDateRecord> date = TakeReportDate(session.File(ReportDateFile));
  const bool haveWorkList = FileExists(session.File(WorkDetailFile));
  if (!date || !haveWorkList) {
    // The work list is made anew only from a department whose rates can be
    // found: elsewhere its files would be created empty. The menu says why.
    if (CurrentDepartment(session.dir) != DepartmentState::Present) {
      RemoveFile(session.File(WorkDetailFile));
      return RunMenu(session, form, "");
    }
    if (!date) {
      date = EnterReportDateScreen(form, "THE REPORT DATE WAS LOST - PLEASE ENTER IT AGAIN");
    }
    if (!date) {
      RemoveFile(session.File(WorkDetailFile));
      return RunMenu(session, form, "THE LIST WAS NOT PRINTED");
    }
    IdFindFiles files = OpenIdFindFiles(session);
    return StartList(session, form, files, *date);
  }
  std::string message;
  ShowWaitNotice(form);
  try {
    RecordFile work = RecordFile::Open(session.File(WorkDetailFile), WorkListKind.length);
    PrintIdList(session.printer, work, *date);
    // The list is a print job of its own, ended before the menu is shown,
    // so that a list the destination could not take in the end (a full
    // disk, a print command that failed) is reported like any other
    // printer fault.
    session.printer.EndJob();
    // The menu's message line says where the list went.
    message = session.printer.LastDelivery();
  } catch (const PrinterFault& fault) {
    message = PrinterFaultMessage("THE LIST WAS NOT PRINTED: ", fault);
    try {
      session.printer.EndRun();  // what is left of the failed job is dropped
    } catch (const PrinterFault&) {
    }
  }
  RemoveFile(session.File(WorkDetailFile));
  return RunMenu(session, form, message);
}

}  // namespace

HandOver RunIdFind(Session& session) {
  DefineFunctionKeys();
  Form form(session.console);
  session.console.PlaceCursor(1, 1, Cursor::Hidden);
  if (CheckSortRequest(session.dir) == '1') return FinishList(session, form);
  return RunMenu(session, form, "");
}

}  // namespace ft
