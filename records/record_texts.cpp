/*
 * Lays a record's texts end to end at fixed widths and cuts such a run of bytes apart again, both
 * steered by the same list of widths.
 */
#include "records/record_texts.h"

#include <algorithm>

#include "records/format.h"

namespace ft {

std::string JoinTexts(const RecordTexts& texts, std::span<const int> widths) {
  std::string record;
  int used = 0;
  for (const int width : widths) used += width;
  record.reserve(static_cast<std::size_t>(used));
  for (std::size_t i = 0; i < widths.size(); ++i) {
    record +=
        PadText(i < texts.chunks.size() ? std::string_view(texts.chunks[i]) : std::string_view(),
                widths[i]);
  }
  return record;
}

RecordTexts CutTexts(std::string_view bytes, std::span<const int> widths, std::string tail) {
  RecordTexts texts{{}, std::move(tail)};
  std::size_t at = 0;
  for (const int width : widths) {
    // The start is held to the end of the bytes because substr throws beyond it; bytes that run
    // out give short or empty texts.
    texts.chunks.emplace_back(
        bytes.substr(std::min(at, bytes.size()), static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  return texts;
}

}  // namespace ft
