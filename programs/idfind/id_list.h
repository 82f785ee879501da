#pragma once
// The printed list of ID numbers by name: the sorted work list, 51 names to
// a page under a page heading with the report date, and the total.
#include "printer/printer.h"
#include "reportframe/report_date.h"
#include "storage/record_file.h"

namespace ft {

// Prints every record of the work list in its order. Throws PrinterFault
// when the printer fails.
void PrintIdList(Printer& printer, RecordFile& workList, const ReportDateRecord& date);

}  // namespace ft
