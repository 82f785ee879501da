#pragma once
// The work list of the printed list of ID numbers by name: "WORKDETL.DAT",
// one 35-byte record per master (name, ID, current and prior rate of the
// report month), ordered by name by the record sort.
#include <string>

#include "form/session.h"
#include "programs/idfind/idfind_files.h"
#include "storage/record_file.h"

namespace ft {

// Bytes 1-20 the name, 21-24 the ID, 25-28 the current and 29-32 the prior
// rate, each an MBF single; bytes 33-35 not used.
inline const RecordKind WorkListKind{35, {20, 4, 4, 4}};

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
