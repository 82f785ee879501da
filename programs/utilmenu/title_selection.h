#pragma once
// The title selection of the utilities menu (screen "KWS30010"): the titles
// of the dates of achievement, the MCS evaluation months and the training
// category titles, kept in the control record.
#include "form/form.h"
#include "form/layout.h"
#include "storage/record_file.h"

namespace ft {

// The layout table of UTILMENU: layout 1 the menu "KWS30000", layout 2 the
// title selection "KWS30010".
const LayoutTable& UtilMenuLayouts();

// Runs the title selection on the open control file and returns to the menu
// loop: after "Y" with record 1 written, or after F1 with nothing written.
void RunTitleSelection(Form& form, RecordFile& control);

}  // namespace ft
