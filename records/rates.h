#pragma once
// Pay-rate records (200 bytes, one text of 194) and summary records (220
// bytes, one text of 215, carried as a block). Months are training-year
// months: 1 = July .. 12 = June.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/rate_fields.h"
#include "storage/record_file.h"

namespace ft {

struct PayRateRecord {
  float IdNumber = 0;
  std::array<float, 12> CurrentRate{};
  std::array<float, 12> PriorRate{};
  std::string TimeLost;  // 21 characters
  // The characters each number was read from, which a rewrite keeps where
  // the field cannot hold the number's own text (RepackNumber); they move
  // with the rates in the roll-over. Empty in a new record.
  std::string idText;
  std::array<std::string, 12> currentText{};
  std::array<std::string, 12> priorText{};
  // Bytes 195-200, never interpreted: as read, carried by every rewrite;
  // none in a new record, which gets blanks there.
  std::string tail;
};

PayRateRecord UnpackRates(const RecordTexts& texts);
RecordTexts PackRates(const PayRateRecord& rates);

// The current rate of training month m (1..12) read straight from a whole
// pay-rate record's bytes as the file holds them, as UnpackRates reads it.
float CurrentRateOf(std::string_view record, int month);
// The same for the prior rate of month m, and for the record's ID.
float PriorRateOf(std::string_view record, int month);
float RatesIdNumber(std::string_view record);

// The rate as a whole number of ten-thousandths (the single rounded to four
// decimals), for exact report arithmetic; a rate beyond +-9999999 counts as
// that bound.
std::int64_t RateTenThousandths(float rate);

// Training-year month of a calendar month: c + 6 up to June, c - 6 from July.
int TrainingMonth(int calendarMonth);

// The year-end roll-over of one record: prior = current, then every current
// month = the June rate, each rate with the characters it was read from.
void RollOverRates(PayRateRecord& rates);

struct SummaryRecord {
  std::string text;  // 215 characters, never interpreted
};

}  // namespace ft
