#include "tools/import/new_records.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "records/fighter_set.h"
#include "records/files.h"
#include "records/format.h"
#include "records/master_fields.h"
#include "records/record_texts.h"

namespace ft::importer {

namespace {

// The record's bytes as WriteRecordAt writes its texts: each chunk filled
// with blanks or cut to its width, the tail to the rest of the record.
std::string Written(const RecordKind& kind, const RecordTexts& texts) {
  std::string bytes;
  for (std::size_t i = 0; i < kind.chunks.size(); ++i) {
    std::string chunk = i < texts.chunks.size() ? texts.chunks[i] : std::string();
    chunk.resize(static_cast<std::size_t>(kind.chunks[i]), ' ');
    bytes += chunk;
  }
  std::string tail = texts.tail;
  tail.resize(static_cast<std::size_t>(kind.length) - bytes.size(), ' ');
  return bytes + tail;
}

// Text into the field's bytes of record, filled with blanks or cut.
void Put(char* record, const RecordField& field, std::string_view text) {
  const std::size_t copied = std::min(field.Width(), text.size());
  if (copied > 0) std::memcpy(record + field.At(), text.data(), copied);
  std::memset(record + field.At() + copied, ' ', field.Width() - copied);
}

}  // namespace

NewRecords::NewRecords() : master_(Written(MasterKind, NewMaster(0, ""))) {}

const std::string& NewRecords::NumberText(float number, std::string_view stored, int width) {
  if (lastText_.empty() ||
      std::bit_cast<std::uint32_t>(number) != std::bit_cast<std::uint32_t>(lastNumber_) ||
      width != lastWidth_ || stored != lastStored_) {
    lastText_ = RepackNumber(number, stored, width);
    lastNumber_ = number;
    lastStored_.assign(stored);
    lastWidth_ = width;
  }
  return lastText_;
}

void NewRecords::Master(int id, std::string_view name, char* out) const {
  const std::string idText = RepackNumber(static_cast<float>(id), {}, MasterIdNumber.width);
  if (idText.size() != MasterIdNumber.Width()) {
    // A text of another width moves the fields behind it: the general way.
    const std::string bytes = Written(MasterKind, NewMaster(id, std::string(name)));
    std::memcpy(out, bytes.data(), bytes.size());
    return;
  }
  std::memcpy(out, master_.data(), master_.size());
  Put(out, MasterIdNumber, idText);
  Put(out, MasterFighterName, name);
}

void NewRecords::Rates(const PayRateRecord& rates, char* out) {
  // The fields' texts one behind the other, as PackRates joins them, in
  // the record's one chunk: cut at its end, filled with blanks to it.
  std::size_t at = 0;
  const auto add = [&](std::string_view text) {
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(RatesUsed) - at);
    if (copied > 0) std::memcpy(out + at, text.data(), copied);
    at += copied;
  };
  add(RepackNumber(rates.IdNumber, rates.idText, RatesIdField.width));
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    add(NumberText(rates.CurrentRate[i], rates.currentText[i], CurrentRateField(m).width));
  }
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    add(NumberText(rates.PriorRate[i], rates.priorText[i], PriorRateField(m).width));
  }
  const std::string_view timeLost =
      std::string_view(rates.TimeLost)
          .substr(0, std::min(rates.TimeLost.size(), TimeLostField.Width()));
  add(timeLost);
  const std::size_t blanks =
      std::min(TimeLostField.Width() - timeLost.size(), static_cast<std::size_t>(RatesUsed) - at);
  std::memset(out + at, ' ', blanks);
  at += blanks;
  std::memset(out + at, ' ', static_cast<std::size_t>(RatesUsed) - at);
  // The tail as WriteRecordAt writes it: filled with blanks or cut.
  const auto tail = static_cast<std::size_t>(RatesLength - RatesUsed);
  const std::size_t kept = std::min(tail, rates.tail.size());
  if (kept > 0) std::memcpy(out + RatesUsed, rates.tail.data(), kept);
  std::memset(out + RatesUsed + kept, ' ', tail - kept);
}

void NewRecords::Summary(char* out) { std::memset(out, ' ', SummaryLength); }

}  // namespace ft::importer
