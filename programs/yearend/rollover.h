#pragma once
// The year-end roll-over of the training-hours detail and the pay rates:
// the current year becomes the prior year and the new year starts. Both
// files are rolled over in new files beside the old ones and then replaced
// together, so that a run broken off at any moment leaves both files as
// they were or both rolled over.
#include <string>
#include <vector>

#include "form/session.h"
#include "storage/record_file.h"

namespace ft {

// Detail ("KWR28002.DAT"): for every group of four records the two
// current-year records are copied over the two prior-year ones with their
// record code raised by 2, then the 168 values of the current-year records
// are set to 0. Pay rates ("KWR28005.DAT"): every prior rate becomes the
// current rate of its month, and every current rate the June rate.
// A roll-over stopped before the replacement (a full disk) leaves both
// files as they were and nothing beside them.
void RollOverYear(const Session& session);

// The files the roll-over writes beside the two files it replaces.
const std::vector<std::string>& RollOverNewFiles();

// The roll-over in one pass from the open file into a new, empty one: the
// detail file group of four records by group, the pay-rate file record by
// record, each with the bytes the steps in place give. False, with nothing
// written, when the file is not whole groups (or records) of its length.
bool RollOverDetailInto(RecordFile& from, RecordFile& to);
bool RollOverRatesInto(RecordFile& from, RecordFile& to);

// The two steps on one open detail file, and the rate step on one open
// pay-rate file, in place: the roll-over of a file that is not whole
// groups, on its copy.
void RollOverDetailFile(RecordFile& detail);
void RollOverRatesFile(RecordFile& rates);

}  // namespace ft
