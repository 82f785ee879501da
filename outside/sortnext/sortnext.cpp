// SORTNEXT, the program of the wider system that the purge names to run
// after its last sort: rebuilds the name directory "ALF28001.DAT" from the
// sorted name index, then starts the utilities menu. The purge has put a
// directory in step in place with the indexes already; this one is the
// same, and stands in for what the wider system does there.
#include "outside/sortnext/sortnext.h"

#include "form/prompts.h"
#include "records/files.h"
#include "records/name_directory.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

HandOver RunSortNext(Session& session) {
  // What a rebuild stopped before its replacement left beside the file.
  RemoveLeftovers(session.dir, {std::string(NewNameDirectoryFile)});
  Form form(session.console);
  ShowWaitNotice(form);
  NameDirectory directory;
  {
    RecordFile names = RecordFile::Open(session.File(CurrentSet.nameIndex), NameIndexKind.length);
    directory = BuildNameDirectory(names);
    names.Close();
  }
  WriteAndReplace(session.dir, {std::string(NewNameDirectoryFile)}, [&] {
    RecordFile file =
        CreateRecordFile(session.File(NewNameDirectoryFile), NameDirectoryKind.length);
    WriteNameDirectory(file, directory);
    file.Sync();
    file.Close();
    return std::vector<Replacement>{
        {std::string(NewNameDirectoryFile), std::string(NameDirectoryFile)}};
  });
  return {"UTILMENU"};
}

}  // namespace ft
