#pragma once
// The work list of the printed list of ID numbers by name: "WORKDETL.DAT",
// one 35-byte record per master (name, ID, current and prior rate of the
// report month), ordered by name by the record sort.
#include <string>

#include "form/session.h"
#include "programs/idfind/idfind_files.h"
#include "records/files.h"  // WorkListKind
#include "storage/record_file.h"

namespace ft {

struct WorkListRecord {
  std::string FighterName;  // 20 characters
  float IdNumber = 0;
  float CurrentRate = 0;
  float PriorRate = 0;
};

RecordTexts PackWorkList(const WorkListRecord& record);
WorkListRecord UnpackWorkList(const RecordTexts& texts);

// Creates "WORKDETL.DAT" anew with one record per master, in master order,
// deleted masters included. A master whose ID is not in the ID index, or
// whose pay-rate record is not on file, is listed with rates 0.
void BuildWorkList(const Session& session, IdFindFiles& files, int calendarMonth);

}  // namespace ft
