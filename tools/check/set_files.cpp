/*
 * Gives each file of a set its name and record length, then opens those that stand. Naming comes
 * first because opening and reporting both go by the name. Each file is opened on its own, so a
 * fault in one does not keep the others from being looked at. A missing or non-plain file leaves
 * its stream empty, which the checks of the parallel files and the masters test before they read.
 */
#include "tools/check/set_files.h"

#include <array>
#include <string>

#include "storage/files.h"

namespace ft::checker {

namespace {

// The files of a set, with their record lengths, in the order they are looked at.
std::array<SetFile*, 9> Files(OpenedSet& opened) {
  // The pointers lead into opened and last only as long as it does. The directory is left out,
  // since OpenSet opens it only when asked.
  return {&opened.control, &opened.master, &opened.idIndex, &opened.nameIndex, &opened.detail,
          &opened.summary, &opened.custom, &opened.rates,   &opened.counters};
}

void Name(OpenedSet& opened, const FileSet& set) {
  // The name in a SetFile is only a view, so the characters behind it must outlive opened.
  opened.control = {set.control, ControlKind.length, std::nullopt};
  opened.master = {set.master, MasterKind.length, std::nullopt};
  opened.idIndex = {set.idIndex, IdIndexKind.length, std::nullopt};
  opened.nameIndex = {set.nameIndex, NameIndexKind.length, std::nullopt};
  opened.detail = {set.detail, DetailKind.length, std::nullopt};
  opened.summary = {set.summary, SummaryKind.length, std::nullopt};
  opened.custom = {set.custom, CustomKind.length, std::nullopt};
  opened.rates = {set.rates, RatesKind.length, std::nullopt};
  opened.counters = {set.counters, CountersKind.length, std::nullopt};
  opened.directory = {NameDirectoryFile, NameDirectoryKind.length, std::nullopt};
}

void Open(const std::filesystem::path& dir, SetFile& file, Report& report) {
  const FileState state = StateOf(dir / file.name);
  if (state.kind == FileKind::None) {
    report.Add(file.name, FaultKind::File, "missing");
    return;
  }
  if (state.kind != FileKind::File) {
    report.Add(file.name, FaultKind::File, "not a plain file");
    return;
  }
  file.stream = InputRecords::Open(dir / file.name, RecordKind{file.length, {}});
  if (!file.stream) {
    // Gone between the look and the opening.
    report.Add(file.name, FaultKind::File, "missing");
    return;
  }
  // An odd length is reported but the stream stays open, so the records can still be checked. With
  // 128-byte records, 300 bytes leave 44 over. The record length must not be 0 here.
  if (const std::int64_t over = file.stream->ByteLength() % file.length; over != 0) {
    report.Add(file.name, FaultKind::File,
               std::to_string(file.stream->ByteLength()) + " bytes, not a whole number of " +
                   std::to_string(file.length) + "-byte records (" +
                   std::to_string(file.stream->RecordCount()) + " records and " +
                   std::to_string(over) + (over == 1 ? " byte)" : " bytes)"));
  }
}

}  // namespace

bool AnySetFile(const std::filesystem::path& dir, const FileSet& set) {
  for (const std::string_view name :
       {set.control, set.master, set.idIndex, set.nameIndex, set.detail, set.summary, set.custom,
        set.rates, set.counters}) {
    // Anything at the name counts, even a folder; the set is then opened, and that file reported
    // as not plain.
    if (StateOf(dir / name).kind != FileKind::None) return true;
  }
  return false;
}

OpenedSet OpenSet(const std::filesystem::path& dir, const FileSet& set, std::string_view setName,
                  bool withDirectory, Report& report) {
  OpenedSet opened;
  Name(opened, set);
  if (!AnySetFile(dir, set)) {
    report.Add(set.master, FaultKind::File,
               "missing, and so is every other file of the " + std::string(setName) + " set");
    opened.absent = true;
    return opened;
  }
  for (SetFile* file : Files(opened)) Open(dir, *file, report);
  if (withDirectory) Open(dir, opened.directory, report);
  return opened;
}

}  // namespace ft::checker
