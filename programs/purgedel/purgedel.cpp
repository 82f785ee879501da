// PURGEDEL: removes the masters marked deleted, after asking for each, with
// their summary, pay-rate and detail records; the masters that stay are
// copied without gaps into new files, which replace the old ones in one
// journaled step together with both indexes, the name directory and the
// lowered counters. The two indexes are then sorted by RECSORT, the second
// sort handing on to SORTNEXT.
#include "programs/purgedel/purgedel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/keys.h"
#include "programs/purgedel/purge_files.h"
#include "programs/purgedel/purge_screens.h"
#include "records/change_log.h"
#include "records/department.h"
#include "records/files.h"
#include "records/master.h"
#include "records/sort_request.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

HandOver ClearAndHandOver(Session& session, HandOver next) {
  ClearForHandOver(session.console);
  return next;
}

HandOver RequestIdIndexSort(Session& session) {
  ClearForHandOver(session.console);
  return {RequestSort(session.dir, {"PURGEDEL", '1', std::string(CurrentSet.idIndex), 13})};
}

// The answers to the question for each marked master.
struct Answers {
  MasterFlags removed;               // the flags of the masters that go
  std::vector<ChangeEntry> changes;  // the log's line for each of them
};

// Asks for every marked master whether it goes.
Answers AskEachMarkedMaster(Session& session, Form& form, const MasterFlags& marked) {
  Answers answers{MasterFlags(marked.size(), 0), {}};
  RecordFile master = RecordFile::Open(session.File(CurrentSet.master), MasterKind.length);
  RecordTexts texts;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (!marked[i]) continue;
    ReadRecordAt(master, MasterKind, static_cast<std::int64_t>(i + 1), texts);
    const MasterRecord asked = UnpackMaster(texts);
    if (!AskDeleteMaster(form, asked)) continue;
    answers.removed[i] = 1;
    answers.changes.push_back({static_cast<int>(std::lround(asked.IdNumber())),
                               std::string(change::MasterRemoved), LoggedText(asked.FighterName()),
                               ""});
  }
  return answers;
}

MasterFlags Inverse(const MasterFlags& flags) {
  MasterFlags inverse(flags.size());
  std::transform(flags.begin(), flags.end(), inverse.begin(), [](char f) { return f ? 0 : 1; });
  return inverse;
}

}  // namespace

HandOver PurgeDeletedMasters(Session& session, const PurgeHooks& hooks) {
  DefineFunctionKeys();
  Form form(session.console);
  session.console.PlaceCursor(1, 1, Cursor::Hidden);

  // A replacement that a stopped run left half done has been completed by
  // the dispatcher; copies that never reached their replacement are thrown
  // away.
  RemovePurgeCopies(session);

  if (CheckSortRequest(session.dir) == '1') {
    return ClearAndHandOver(
        session,
        {RequestSort(session.dir, {"SORTNEXT", 'X', std::string(CurrentSet.nameIndex), 33})});
  }

  // Without a department there is nothing to remove, and opening the
  // master file would leave it behind empty.
  if (CurrentDepartment(session.dir) == DepartmentState::None) {
    return ClearAndHandOver(session, {"UTILMENU"});
  }

  ShowPurgeWorking(form);
  const MasterFlags marked = ReadDeletedMarks(session);
  if (std::find(marked.begin(), marked.end(), 1) == marked.end()) {
    // Nothing to remove.
    return ClearAndHandOver(session, {"UTILMENU"});
  }

  // Every master that stays must have all its records before anything is
  // asked or copied; the marked ones are checked once their answers are in.
  if (auto missing = FindMissingRecords(session, Inverse(marked))) {
    ShowPurgeRefused(form, *missing);
    return ClearAndHandOver(session, {"UTILMENU"});
  }
  const Answers answers = AskEachMarkedMaster(session, form, marked);
  const MasterFlags& removed = answers.removed;
  if (auto missing = FindMissingRecords(session, Inverse(removed))) {
    ShowPurgeRefused(form, *missing);
    return ClearAndHandOver(session, {"UTILMENU"});
  }

  // A purge stopped before the replacement (a full disk) leaves the old
  // files and none of the new copies.
  WriteAndReplace(session.dir, PurgeNewFiles(), [&] {
    std::vector<Replacement> set = WritePurgeCopies(session, removed, hooks);
    hooks.Reached("before replacement");
    return set;
  });
  hooks.Reached("replaced");

  // The new set is in place: the masters removed go to the log.
  const std::string notLogged = LogChangesOrSay(session.dir, "PURGEDEL", answers.changes);
  if (!notLogged.empty()) ShowPurgeNotLogged(form, notLogged);

  // The indexes are sorted also when every marked master stayed.
  return RequestIdIndexSort(session);
}

HandOver RunPurgeDel(Session& session) { return PurgeDeletedMasters(session, {}); }

}  // namespace ft
