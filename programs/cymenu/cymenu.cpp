// The report menu of the current training year.
#include "programs/cymenu/cymenu.h"

#include "reportframe/report_menu.h"

namespace ft {
HandOver RunCyMenu(Session& session) { return RunReportMenu(session, CurrentYearReports); }
}  // namespace ft
