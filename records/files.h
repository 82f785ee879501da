#pragma once
// The names of the data files of both sets, the work and hand-off files, and
// the record kinds (record length and chunk widths) of every file.
#include <string>
#include <string_view>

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

// Record kinds.
inline const RecordKind ControlKind{200, {186}};
inline const RecordKind MasterKind{510, {241, 219, 48}};
inline const RecordKind IdIndexKind{13, {11}};
inline const RecordKind NameIndexKind{33, {31}};
inline const RecordKind DetailKind{515, {133, 132, 132, 114}};
inline const RecordKind SummaryKind{220, {215}};
inline const RecordKind CustomKind{215, {210}};
inline const RecordKind RatesKind{200, {194}};
inline const RecordKind CountersKind{75, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}};
inline const RecordKind SortRequestKind{50, {10, 1, 14, 4}};
inline const RecordKind NameDirectoryKind{570, {144, 144, 138, 138}};

}  // namespace ft
