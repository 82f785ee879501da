/*
 * Hands a sort request from one program to the next through a file that holds a single record.
 * RequestSort writes it and returns the name of a program, ReadSortRequest reads it and leaves it
 * in place, and CheckSortRequest reads it and removes it, so that it is taken up only once.
 */
#include "records/sort_request.h"

#include <filesystem>

#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/plain_file.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}
}  // namespace

std::string RequestSort(const std::filesystem::path& dir, const SortRequest& request) {
  // Converted before any file is touched, so a length out of range leaves an earlier request as it
  // was.
  const auto length = ToMbf(request.SortRecordLength);
  if (!length) throw Fault("sort request for " + request.SortFile + ": record length out of range");
  // Written beside its name and renamed into place, so that the request is
  // there whole or not at all, and never written through a link.
  const std::filesystem::path path = dir / SortRequestFile;
  const std::string beside = BesideFileName(SortRequestFile);
  RefuseUnlessPlain(path, "cannot write");
  RecordFile file = CreateRecordFile(dir / beside, SortRequestKind.length);
  WriteRecordAt(
      file, SortRequestKind, 1,
      {{PadText(request.NextProgram, NextProgramField.width), std::string(1, request.SortPhase),
        PadText(request.SortFile, SortFileField.width), *length}});
  // The file must be closed before the rename, so that the finished record is what takes the final
  // name.
  file.Close();
  ReplaceFiles(dir, {{beside, std::string(SortRequestFile)}});
  if (request.SortFile == "UTILMENU" && request.SortRecordLength == 0) return "UTILMENU";
  return "RECSORT";
}

std::optional<SortRequest> ReadSortRequest(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / SortRequestFile;
  // Anything but a plain file under this name, or nothing at all, counts as no request.
  if (StateOf(path).kind != FileKind::File) return std::nullopt;
  RecordFile file = RecordFile::Open(path, SortRequestKind.length);
  RecordTexts texts;
  if (ReadRecordAt(file, SortRequestKind, 1, texts) != 0) return std::nullopt;
  SortRequest request;
  request.NextProgram = TrimRight(texts.chunks[0]);
  request.SortPhase = texts.chunks[1][0];
  request.SortFile = TrimRight(texts.chunks[2]);
  request.SortRecordLength = FromMbf(texts.chunks[3]);
  return request;
}

std::optional<char> CheckSortRequest(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / SortRequestFile;
  if (!FileExists(path)) return std::nullopt;
  // A request that is only partly present is no request; it is removed all the same.
  const std::optional<SortRequest> request = ReadSortRequest(dir);
  // Removal comes after reading; if reading throws, the file stays.
  RemoveFile(path);
  if (!request) return std::nullopt;
  return request->SortPhase;
}

}  // namespace ft
