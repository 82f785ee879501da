#pragma once
// The two forms of the export: one row per hours cell, or one row per fire
// fighter with the year's hours of each category. Amounts are the reports'
// own: each cell's hours at its month's rate rounded to cents, and a sum of
// amounts the sum of those rounded cents. The rows go to a RowWriter: the
// CSV of standard output, or a sheet of the workbook.
#include "tools/export/export_set.h"
#include "tools/export/row_writer.h"

namespace ft::exporter {

// id,name,month,level,category,title,hours,rate,amount: every cell whose
// hours are not 0, month by month from July, level I to III, category 1 to 28.
void WriteCellRows(ExportSet& set, RowWriter& out);

// id,name, a column per category, hours,amount: every fire fighter.
void WriteWideRows(ExportSet& set, RowWriter& out);

}  // namespace ft::exporter
