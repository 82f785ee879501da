#pragma once
// The names of the data files of both sets, the work and hand-off files, and
// the record kinds (record length and chunk widths) of every file, taken
// from the field tables of the layouts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/control_fields.h"
#include "records/counter_fields.h"
#include "records/detail_fields.h"
#include "records/index_fields.h"
#include "records/master_fields.h"
#include "records/rate_fields.h"
#include "records/sort_request_fields.h"
#include "records/work_list_fields.h"
#include "storage/record_file.h"

namespace ft {

// One set of data files: the current set (KWR28...) or the history set (HST28...).
struct FileSet {
  std::string_view control;    // control record
  std::string_view master;     // fire-fighter masters
  std::string_view idIndex;    // ID index
  std::string_view nameIndex;  // name index
  std::string_view detail;     // training-hours detail, twelve per master
  std::string_view summary;    // fire-fighter summaries
  std::string_view custom;     // custom titles, copied only
  std::string_view rates;      // pay rates
  std::string_view counters;   // end-of-data counters
};

inline constexpr FileSet CurrentSet{"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                                    "KWR28001.ADX", "KWR28002.DAT", "KWR28003.DAT",
                                    "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};
inline constexpr FileSet HistorySet{"HST28000.DAT", "HST28001.DAT", "HST28001.IDX",
                                    "HST28001.ADX", "HST28002.DAT", "HST28003.DAT",
                                    "HST28004.DAT", "HST28005.DAT", "EODH28.DAT"};

// Work and hand-off files.
inline constexpr std::string_view SortRequestFile = "KWSORTK.DAT";
inline constexpr std::string_view NameDirectoryFile = "ALF28001.DAT";
inline constexpr std::string_view WorkDetailFile = "WORKDETL.DAT";
inline constexpr std::string_view ReportDateFile = "RPTDAT.DAT";
inline constexpr std::string_view HeaderRecordFile = "HDRREC.DAT";
// The drive letter that the restore of earlier versions kept across its
// sorts; no program writes it now, and a department made anew drops it.
inline constexpr std::string_view DriveHandOffFile = "DRVNAM.$$$";
// The purge's new copies.
inline constexpr std::string_view PurgeMasterFile = "KWR28001.TMP";
inline constexpr std::string_view PurgeDetailFile = "KWR28002.TMP";
inline constexpr std::string_view PurgeSummaryFile = "KWR28003.TMP";
inline constexpr std::string_view PurgeRatesFile = "KWR28005.TMP";
inline constexpr std::string_view PurgeIdIndexFile = "TMP28001.IDX";
inline constexpr std::string_view PurgeNameIndexFile = "TMP28001.ADX";
inline constexpr std::string_view PurgeCountersFile = "EOD28.TMP";
// A file written beside its final name before it replaces it (a restored
// file, a rebuilt index, the year-end's new detail and rates) has this
// behind its name.
inline constexpr std::string_view BesideSuffix = ".NEW";
// The name of the file written beside name before it replaces it.
inline std::string BesideFileName(std::string_view name) {
  return std::string(name) + std::string(BesideSuffix);
}
// The record sort's sorted copy, written beside the file it sorts.
inline constexpr std::string_view SortedCopyFile = "KWSORT.TMP";
// The folder inside the data folder where firetrain-sample makes a new
// department before it replaces the old one with it.
inline constexpr std::string_view SampleStagingFolder = "SAMPLE.NEW";
// SORTNEXT's new name directory, written beside "ALF28001.DAT".
inline constexpr std::string_view NewNameDirectoryFile = "ALF28001.TMP";

// The summary and the custom titles are carried as one block each.
inline constexpr int SummaryLength = 220;
inline constexpr int SummaryUsed = 215;
inline constexpr int CustomLength = 215;
inline constexpr int CustomUsed = 210;

// The files of a set, each by what it holds.
enum class SetPart {
  Control,
  Master,
  IdIndex,
  NameIndex,
  Detail,
  Summary,
  Custom,
  Rates,
  Counters
};

// A file of fixed-length records: its name, its record length and what it holds.
struct DataFile {
  std::string_view name;
  int recordLength;
  std::string_view holds;
};

constexpr DataFile FileOf(const FileSet& set, SetPart part) {
  switch (part) {
    case SetPart::Control:
      return {set.control, ControlLength, "the control record"};
    case SetPart::Master:
      return {set.master, MasterLength, "the fire-fighter masters"};
    case SetPart::IdIndex:
      return {set.idIndex, IdIndexLength, "the ID index"};
    case SetPart::NameIndex:
      return {set.nameIndex, NameIndexLength, "the name index"};
    case SetPart::Detail:
      return {set.detail, DetailLength, "the training-hours detail"};
    case SetPart::Summary:
      return {set.summary, SummaryLength, "the fire-fighter summaries"};
    case SetPart::Custom:
      return {set.custom, CustomLength, "the custom titles"};
    case SetPart::Rates:
      return {set.rates, RatesLength, "the pay rates"};
    case SetPart::Counters:
      return {set.counters, CountersLength, "the end-of-data counters"};
  }
  return {};
}

// The files of a set in the order of the parts given.
template <std::size_t N>
constexpr std::array<DataFile, N> FilesOf(const FileSet& set, const std::array<SetPart, N>& parts) {
  std::array<DataFile, N> files{};
  for (std::size_t i = 0; i < N; ++i) files[i] = FileOf(set, parts[i]);
  return files;
}

// The files a year-end writes to the history diskettes and a history
// restore reads back, in that order: every file of the set but the
// counters, which travel as a record of their own.
inline constexpr std::array<SetPart, 8> HistoryTransferOrder{
    SetPart::Master,  SetPart::IdIndex, SetPart::NameIndex, SetPart::Detail,
    SetPart::Summary, SetPart::Custom,  SetPart::Rates,     SetPart::Control};

inline constexpr DataFile SortRequestData{SortRequestFile, SortRequestLength,
                                          "the sort request to RECSORT"};
inline constexpr DataFile NameDirectoryData{NameDirectoryFile, NameDirectoryLength,
                                            "the first-character directory of the name index"};
inline constexpr DataFile WorkListData{WorkDetailFile, WorkListLength,
                                       "the work list of the ID-number listing"};

// Record kinds.
template <std::size_t N>
RecordKind KindOf(int length, const std::array<int, N>& chunks) {
  return {length, std::vector<int>(chunks.begin(), chunks.end())};
}
inline const RecordKind ControlKind = KindOf(ControlLength, ControlChunks);
inline const RecordKind MasterKind = KindOf(MasterLength, MasterChunks);
inline const RecordKind IdIndexKind{IdIndexLength, {IdIndexUsed}};
inline const RecordKind NameIndexKind{NameIndexLength, {NameIndexUsed}};
inline const RecordKind DetailKind = KindOf(DetailLength, DetailChunks);
inline const RecordKind SummaryKind{SummaryLength, {SummaryUsed}};
inline const RecordKind CustomKind{CustomLength, {CustomUsed}};
inline const RecordKind RatesKind = KindOf(RatesLength, RatesChunks);
inline const RecordKind CountersKind{CountersLength,
                                     std::vector<int>(CounterCount, FirstCounterField.width)};
inline const RecordKind SortRequestKind = KindOf(SortRequestLength, SortRequestChunks);
inline const RecordKind NameDirectoryKind = KindOf(NameDirectoryLength, NameDirectoryChunks);
inline const RecordKind WorkListKind = KindOf(WorkListLength, WorkListChunks);

}  // namespace ft
