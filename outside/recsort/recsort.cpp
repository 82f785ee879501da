// RECSORT, the record sort of the wider system: sorts the file named in the
// sort request in place, in ascending order of its records' characters, and
// starts the program the request names. It sorts only the files this system
// asks it to sort, with their own record lengths, by plain name in the data
// directory, and starts only program names of the system.
#include "outside/recsort/recsort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "form/prompts.h"
#include "records/files.h"
#include "records/format.h"
#include "records/program_names.h"
#include "records/sort_request.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The files the programs of the system have sorted, and their record lengths.
struct Sortable {
  std::string_view name;
  int recordLength;
};
constexpr Sortable SortableFiles[] = {{CurrentSet.idIndex, IdIndexLength},
                                      {CurrentSet.nameIndex, NameIndexLength},
                                      {WorkListData.name, WorkListData.recordLength}};

// A name read from the request, fit to be shown on the message line.
std::string Shown(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 14)) out.push_back(c >= ' ' && c <= '~' ? c : '?');
  return out;
}

HandOver Refuse(Session& session, const std::string& reason) {
  Form form(session.console);
  session.console.Clear();
  ShowMessage(form, (reason + " - PRESS ANY KEY").substr(0, 79));
  session.console.ReadKey();
  return {"UTILMENU"};
}

// The records of a file: the whole ones in one buffer, and a partly
// present last record beside them.
struct FileRecords {
  std::string whole;
  std::string partial;
  std::size_t length = 0;
  std::size_t Count() const { return length == 0 ? 0 : whole.size() / length; }
};

FileRecords ReadRecords(Session& session, std::string_view name, int recordLength) {
  FileRecords records;
  records.length = static_cast<std::size_t>(recordLength);
  RecordFile file = RecordFile::Open(session.File(name), recordLength);
  const std::int64_t count = file.RecordCount();
  records.whole.assign(file.ViewRecords(1, count));
  records.partial = file.ReadRecordPart(count + 1);
  file.Close();
  return records;
}

// The places of the records in sorted order: character codes compared from
// the first character on, as unsigned bytes (the order of std::string);
// equal records keep their order. Each record's first eight characters are
// taken as a number that orders as they do (the first the most significant
// byte), which decides most comparisons without looking further.
std::vector<std::size_t> SortedOrder(const FileRecords& records) {
  struct Place {
    std::uint64_t head;
    std::size_t record;
  };
  const std::size_t length = records.length;
  std::vector<Place> order(records.Count());
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::uint64_t head = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const auto c = k < length ? static_cast<unsigned char>(records.whole[i * length + k]) : 0u;
      head = (head << 8) | c;
    }
    order[i] = {head, i};
  }
  const char* data = records.whole.data();
  std::stable_sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
    if (a.head != b.head) return a.head < b.head;
    return length > 8 &&
           std::memcmp(data + a.record * length + 8, data + b.record * length + 8, length - 8) < 0;
  });
  std::vector<std::size_t> places(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) places[i] = order[i].record;
  return places;
}

// Writes the records in order into the sorted copy, in blocks of whole
// records; a partial record goes behind the last whole one, byte for byte
// (written whole, filled with blanks, and then cut back).
void WriteSortedCopy(Session& session, const FileRecords& records,
                     const std::vector<std::size_t>& order) {
  const auto recordLength = static_cast<int>(records.length);
  RecordFile sorted = CreateRecordFile(session.File(SortedCopyFile), recordLength);
  constexpr std::size_t BlockRecords = 2048;
  std::string block;
  for (std::size_t at = 0; at < order.size(); at += BlockRecords) {
    block.clear();
    const std::size_t end = std::min(order.size(), at + BlockRecords);
    for (std::size_t i = at; i < end; ++i) {
      block.append(records.whole, order[i] * records.length, records.length);
    }
    sorted.WriteRecords(static_cast<std::int64_t>(at) + 1, block);
  }
  const auto n = static_cast<std::int64_t>(order.size());
  if (!records.partial.empty()) sorted.WriteRecord(n + 1, records.partial);
  sorted.Sync();
  sorted.Close();
  if (!records.partial.empty()) {
    ShortenFile(session.File(SortedCopyFile),
                n * recordLength + static_cast<std::int64_t>(records.partial.size()));
  }
}

// Sorts the whole records of the file; a partly present last record stays
// at the end. The records are held in one buffer (the files sorted are the
// indexes and the work list, about a MB at most) and sorted by their places
// in it. A sort stopped before the sorted copy is in place (a full disk)
// leaves the file as it was and no copy beside it.
void SortFile(Session& session, std::string_view name, int recordLength) {
  const FileRecords records = ReadRecords(session, name, recordLength);
  const std::vector<std::size_t> order = SortedOrder(records);
  WriteAndReplace(session.dir, {std::string(SortedCopyFile)}, [&] {
    WriteSortedCopy(session, records, order);
    return std::vector<Replacement>{{std::string(SortedCopyFile), std::string(name)}};
  });
}

// The file a request asks to have sorted, or why it is refused.
struct Checked {
  const Sortable* target = nullptr;
  std::string refusal;
};

Checked CheckRequest(const std::filesystem::path& dir, const std::optional<SortRequest>& request) {
  if (!request) return {nullptr, "SORT REFUSED: THERE IS NO SORT REQUEST IN KWSORTK.DAT"};
  const Sortable* target = nullptr;
  for (const Sortable& s : SortableFiles) {
    if (request->SortFile == s.name) target = &s;
  }
  if (!target)
    return {nullptr, "SORT REFUSED: " + Shown(request->SortFile) + " IS NOT A FILE TO SORT"};
  if (request->SortRecordLength != static_cast<float>(target->recordLength)) {
    return {nullptr, "SORT REFUSED: RECORD LENGTH " + NumberToText(request->SortRecordLength) +
                         " IS WRONG FOR " + std::string(target->name)};
  }
  // Starting RECSORT again would sort for ever.
  if (request->NextProgram == "RECSORT" || !IsProgramName(request->NextProgram)) {
    return {nullptr, "SORT REFUSED: " + Shown(request->NextProgram) + " IS NOT A PROGRAM TO START"};
  }
  if (StateOf(dir / target->name).kind != FileKind::File) {
    return {nullptr, "SORT REFUSED: " + std::string(target->name) + " IS NOT ON THE DISK"};
  }
  return {target, {}};
}

}  // namespace

bool SortToResume(const std::filesystem::path& dir) {
  return CheckRequest(dir, ReadSortRequest(dir)).target != nullptr;
}

HandOver RunRecSort(Session& session) {
  // What a sort stopped before its replacement left beside the file.
  RemoveLeftovers(session.dir, {std::string(SortedCopyFile)});
  const std::optional<SortRequest> request = ReadSortRequest(session.dir);
  const Checked checked = CheckRequest(session.dir, request);
  if (!checked.target) return Refuse(session, checked.refusal);

  Form form(session.console);
  ShowWaitNotice(form);
  SortFile(session, checked.target->name, checked.target->recordLength);
  // The request stays as it is: the next program takes its phase from it.
  return {request->NextProgram};
}

}  // namespace ft
