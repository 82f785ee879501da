#pragma once
// The report menu of a set: the report number and the report date, handed
// to the set's report program in "HDRREC.DAT".
#include "form/form.h"
#include "form/session.h"
#include "reportframe/report_set.h"

namespace ft {

// Runs the menu on the set until it hands over: to the chosen report, or
// to the set's leaveMenu on F1 (and where the folder holds no such set).
HandOver RunReportMenu(Session& session, const ReportSet& set);

}  // namespace ft
