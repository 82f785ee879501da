#pragma once
// A record's used bytes and its record texts, one a chunk of its kind: the
// layouts read their fields from the texts laid end to end and write them
// back cut into the texts again.
#include <span>
#include <string>
#include <string_view>

#include "storage/record_file.h"

namespace ft {

// The record texts laid end to end, each filled with blanks to its width
// (a text that is missing counts as blanks).
std::string JoinTexts(const RecordTexts& texts, std::span<const int> widths);

// The bytes cut into texts of the widths, one after the other, and the
// tail behind them.
RecordTexts CutTexts(std::string_view bytes, std::span<const int> widths, std::string tail = {});

}  // namespace ft
