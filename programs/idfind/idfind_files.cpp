#include "programs/idfind/idfind_files.h"

#include "records/counters.h"
#include "records/files.h"
#include "storage/files.h"

namespace ft {

IdFindFiles OpenIdFindFiles(const Session& session) {
  IdFindFiles files{RecordFile::Open(session.File(CurrentSet.master), MasterKind.length),
                    RecordFile::Open(session.File(CurrentSet.idIndex), IdIndexKind.length),
                    RecordFile::Open(session.File(CurrentSet.nameIndex), NameIndexKind.length),
                    RecordFile::Open(session.File(CurrentSet.rates), RatesKind.length),
                    std::nullopt,
                    0};
  // The directory is written by the main system; a missing one is not
  // created here, the search then finds its starts in the name index.
  if (FileExists(session.File(NameDirectoryFile))) {
    RecordFile alf = RecordFile::Open(session.File(NameDirectoryFile), NameDirectoryKind.length);
    RecordTexts texts;
    if (ReadRecordAt(alf, NameDirectoryKind, 1, texts) == 0) {
      files.directory = UnpackNameDirectory(texts);
    }
  }
  // Missing counters are not created empty either: the menu says they are
  // missing for as long as they are.
  if (FileExists(session.File(CurrentSet.counters))) {
    RecordFile counters = RecordFile::Open(session.File(CurrentSet.counters), CountersKind.length);
    files.indexSize = IdIndexSize(ReadCounters(counters));
  }
  return files;
}

}  // namespace ft
