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

NewRecords::NewRecords()
    : master_(Written(MasterKind, NewMaster(0, ""))),
      rates_(Written(RatesKind, PackRates(PayRateRecord{}))) {}

const std::string& NewRecords::NumberText(float number, int width) {
  if (lastText_.empty() ||
      std::bit_cast<std::uint32_t>(number) != std::bit_cast<std::uint32_t>(lastNumber_) ||
      width != lastWidth_) {
    lastText_ = RepackNumber(number, {}, width);
    lastNumber_ = number;
    lastWidth_ = width;
  }
  return lastText_;
}

void NewRecords::Master(int id, std::string_view name, char* out) const {
  std::memcpy(out, master_.data(), master_.size());
  Put(out, MasterIdNumber, RepackNumber(static_cast<float>(id), {}, MasterIdNumber.width));
  Put(out, MasterFighterName, name);
}

void NewRecords::Rates(const PayRateRecord& rates, char* out) {
  const auto empty = [](const std::string& text) { return text.empty(); };
  if (!rates.TimeLost.empty() || !rates.idText.empty() || !rates.tail.empty() ||
      !std::all_of(rates.currentText.begin(), rates.currentText.end(), empty) ||
      !std::all_of(rates.priorText.begin(), rates.priorText.end(), empty)) {
    // Not a new record: packed the general way.
    const std::string bytes = Written(RatesKind, PackRates(rates));
    std::memcpy(out, bytes.data(), bytes.size());
    return;
  }
  std::memcpy(out, rates_.data(), rates_.size());
  Put(out, RatesIdField, RepackNumber(rates.IdNumber, {}, RatesIdField.width));
  // A rate of 0 (every bit 0) is the prepared record's already.
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    if (std::bit_cast<std::uint32_t>(rates.CurrentRate[i]) != 0) {
      const RecordField f = CurrentRateField(m);
      Put(out, f, NumberText(rates.CurrentRate[i], f.width));
    }
    if (std::bit_cast<std::uint32_t>(rates.PriorRate[i]) != 0) {
      const RecordField f = PriorRateField(m);
      Put(out, f, NumberText(rates.PriorRate[i], f.width));
    }
  }
}

void NewRecords::Summary(char* out) { std::memset(out, ' ', SummaryLength); }

}  // namespace ft::importer
