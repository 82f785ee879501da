// The report menu of the training history.
#include "programs/rptmenu/rptmenu.h"

#include "reportframe/report_menu.h"

namespace ft {
HandOver RunRptMenu(Session& session) { return RunReportMenu(session, HistoryReports); }
}  // namespace ft
