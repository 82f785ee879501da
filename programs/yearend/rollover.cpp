#include "programs/yearend/rollover.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "diskette/diskette_set.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/rates.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft {

void RollOverDetailFile(RecordFile& detail) {
  RecordTexts texts;
  // The whole file is copied forward before any current-year value is
  // cleared, and each record is read before its copy is written. A copy is
  // the record as read, the bytes behind its fields included, with its code
  // raised; a cleared record keeps everything but its values.
  for (std::int64_t s = 1;; s += 4) {
    if (ReadRecordAt(detail, DetailKind, s, texts) != 0) break;
    DetailRecord record = UnpackDetailRecord(texts);
    record.RecordCode += 2;
    WriteRecordAt(detail, DetailKind, s + 2, PackDetailRecord(record));
    if (ReadRecordAt(detail, DetailKind, s + 1, texts) != 0) break;
    record = UnpackDetailRecord(texts);
    record.RecordCode += 2;
    WriteRecordAt(detail, DetailKind, s + 3, PackDetailRecord(record));
  }
  for (std::int64_t s = 1;; s += 4) {
    bool atEnd = false;
    for (std::int64_t r = s; r <= s + 1; ++r) {
      if (ReadRecordAt(detail, DetailKind, r, texts) != 0) {
        atEnd = true;
        break;
      }
      DetailRecord record = UnpackDetailRecord(texts);
      ClearCells(record);
      WriteRecordAt(detail, DetailKind, r, PackDetailRecord(record));
    }
    if (atEnd) break;
  }
}

namespace {

constexpr std::size_t CodeAt = DetailCodeField.At();
constexpr std::size_t CellsAt = FirstCellField.At();
constexpr auto FieldsEnd = static_cast<std::size_t>(DetailUsed);
// The groups of four records rolled over at a time: about 128 KB.
constexpr std::int64_t QuartetsAtATime = 64;

bool Digits(std::string_view text) {
  unsigned bad = 0;
  for (char c : text)
    bad |= static_cast<unsigned>(static_cast<unsigned char>(c) - unsigned{'0'} > 9u);
  return bad == 0;
}

// A current-year record whose fields stand as they are packed (an ID of five
// digits, a code of two that stays within two when raised by 2, cells of
// three digits): its fields are written back as they were read, so that
// its roll-over is a copy with the code or the cells replaced.
bool PackedAsRead(std::string_view record) {
  return Digits(record.substr(0, FieldsEnd)) &&
         (record[CodeAt] - '0') * 10 + (record[CodeAt + 1] - '0') <= 97;
}

// The roll-over of one record by its values, as the steps in place do it.
std::string RolledByValues(std::string_view record, bool raise) {
  RecordTexts texts;
  std::size_t at = 0;
  for (int width : DetailKind.chunks) {
    texts.chunks.emplace_back(record.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  texts.tail.assign(record.substr(at));
  DetailRecord unpacked = UnpackDetailRecord(texts);
  if (raise) {
    unpacked.RecordCode += 2;
  } else {
    ClearCells(unpacked);
  }
  std::string text;
  const RecordTexts packed = PackDetailRecord(unpacked);
  for (const std::string& chunk : packed.chunks) text += chunk;
  text += packed.tail;
  text.resize(DetailLength, ' ');
  return text;
}

// Writes at out the four records a group of four from in rolls over to:
// the two current-year records cleared, and copies of them as the prior
// year's, their codes raised by 2.
void RollQuartet(const char* in, char* out) {
  for (std::size_t r = 0; r < 2; ++r) {
    const std::string_view current(in + r * DetailLength, DetailLength);
    char* const cleared = out + r * DetailLength;
    char* const prior = out + (r + 2) * DetailLength;
    if (PackedAsRead(current)) {
      std::memcpy(cleared, current.data(), DetailLength);
      std::memset(cleared + CellsAt, '0', FieldsEnd - CellsAt);
      std::memcpy(prior, current.data(), DetailLength);
      const int code = (current[CodeAt] - '0') * 10 + (current[CodeAt + 1] - '0');
      ZeroFillWhole(static_cast<std::uint32_t>(code + 2), 2, prior + CodeAt);
    } else {
      std::memcpy(cleared, RolledByValues(current, false).data(), DetailLength);
      std::memcpy(prior, RolledByValues(current, true).data(), DetailLength);
    }
  }
}

}  // namespace

bool RollOverDetailInto(RecordFile& from, RecordFile& to) {
  constexpr auto Quartet = static_cast<std::int64_t>(4 * DetailLength);
  if (from.RecordLength() != static_cast<int>(DetailLength) || from.ByteLength() % Quartet != 0) {
    return false;
  }
  const std::int64_t records = from.RecordCount();
  std::string out;
  for (std::int64_t first = 1; first <= records; first += 4 * QuartetsAtATime) {
    const std::string_view in = from.ViewRecords(first, 4 * QuartetsAtATime);
    out.resize(in.size());
    for (std::size_t at = 0; at < in.size(); at += 4 * DetailLength) {
      RollQuartet(in.data() + at, out.data() + at);
    }
    to.WriteRecords(first, out);
  }
  return true;
}

void RollOverRatesFile(RecordFile& rates) {
  RecordTexts texts;
  for (std::int64_t n = 1; ReadRecordAt(rates, RatesKind, n, texts) == 0; ++n) {
    PayRateRecord record = UnpackRates(texts);
    RollOverRates(record);
    WriteRecordAt(rates, RatesKind, n, PackRates(record));
  }
}

namespace {

constexpr std::size_t RateWidth = CurrentRateField(1).Width();
constexpr std::size_t CurrentAt = CurrentRateField(1).At();
constexpr std::size_t PriorAt = PriorRateField(1).At();
constexpr std::int64_t RatesAtATime = 512;

// Whether a rate's seven characters are what packing its value writes, so
// that the value moves to another field as those characters. The last few
// answers are kept: a department's rates repeat from month to month and
// from fire fighter to fire fighter.
class PackedRates {
 public:
  bool AsRead(std::string_view text) {
    for (const Answer& answer : answers_) {
      if (answer.text == text) return answer.packed;
    }
    const float value = NumberFromText(text);
    const bool packed = value >= 0 && NumberToText(value).size() <= RateWidth &&
                        ZeroFill(value, static_cast<int>(RateWidth)) == text;
    Answer& kept = answers_[next_++ % answers_.size()];
    kept.text.assign(text);
    kept.packed = packed;
    return packed;
  }

 private:
  struct Answer {
    std::string text;
    bool packed = false;
  };
  std::array<Answer, 8> answers_;
  std::size_t next_ = 0;
};

// Writes at out the pay-rate record in rolls over to: the current rates
// become the prior ones and every current rate the June rate.
void RollRates(const char* in, char* out, PackedRates& packed) {
  const std::string_view record(in, RatesLength);
  const auto rate = [&](std::size_t m) {
    return record.substr(CurrentAt + RateWidth * m, RateWidth);
  };
  bool asRead = Digits(record.substr(0, CurrentAt));
  for (std::size_t m = 0; asRead && m < 12; ++m) asRead = packed.AsRead(rate(m));
  if (!asRead) {
    RecordTexts texts{{std::string(record.substr(0, RatesKind.chunks[0]))},
                      std::string(record.substr(static_cast<std::size_t>(RatesKind.chunks[0])))};
    PayRateRecord rates = UnpackRates(texts);
    RollOverRates(rates);
    const RecordTexts rolled = PackRates(rates);
    std::string text = rolled.chunks[0];
    text.resize(static_cast<std::size_t>(RatesKind.chunks[0]), ' ');
    text += rolled.tail;
    text.resize(RatesLength, ' ');
    std::memcpy(out, text.data(), RatesLength);
    return;
  }
  std::memcpy(out, in, RatesLength);
  for (std::size_t m = 0; m < 12; ++m) {
    std::memcpy(out + CurrentAt + RateWidth * m, rate(11).data(), RateWidth);
    std::memcpy(out + PriorAt + RateWidth * m, rate(m).data(), RateWidth);
  }
}

}  // namespace

bool RollOverRatesInto(RecordFile& from, RecordFile& to) {
  if (from.RecordLength() != static_cast<int>(RatesLength) ||
      from.ByteLength() % static_cast<std::int64_t>(RatesLength) != 0) {
    return false;
  }
  PackedRates packed;
  const std::int64_t records = from.RecordCount();
  std::string out;
  for (std::int64_t first = 1; first <= records; first += RatesAtATime) {
    const std::string_view in = from.ViewRecords(first, RatesAtATime);
    out.resize(in.size());
    for (std::size_t at = 0; at < in.size(); at += RatesLength) {
      RollRates(in.data() + at, out.data() + at, packed);
    }
    to.WriteRecords(first, out);
  }
  return true;
}

namespace {

// Rolls the file over into its beside file and returns that name: in one
// pass from the file into a new beside file where the file is whole
// records (groups of four for the detail), else in place on a copy.
std::string RollOverBeside(const Session& session, std::string_view name, const RecordKind& kind,
                           bool (*into)(RecordFile&, RecordFile&), void (*inPlace)(RecordFile&)) {
  const std::string beside = BesideName(name);
  {
    RecordFile from = RecordFile::Open(session.File(name), kind.length);
    // The new file gets the permissions of the one it replaces.
    RecordFile to =
        CreateRecordFile(session.File(beside), kind.length, StateOf(session.File(name)).mode);
    if (into(from, to)) {
      to.Close();
      return beside;
    }
  }
  CopyFile(session.File(name), session.File(beside));
  RecordFile file = RecordFile::Open(session.File(beside), kind.length);
  inPlace(file);
  file.Close();
  return beside;
}

}  // namespace

void RollOverYear(const Session& session) {
  // A file that is missing is an empty one.
  RecordFile::Open(session.File(CurrentSet.detail), DetailKind.length).Close();
  RecordFile::Open(session.File(CurrentSet.rates), RatesKind.length).Close();

  WriteAndReplace(session.dir, RollOverNewFiles(), [&] {
    const std::string detailBeside = RollOverBeside(session, CurrentSet.detail, DetailKind,
                                                    RollOverDetailInto, RollOverDetailFile);
    const std::string ratesBeside = RollOverBeside(session, CurrentSet.rates, RatesKind,
                                                   RollOverRatesInto, RollOverRatesFile);
    return std::vector<Replacement>{{detailBeside, std::string(CurrentSet.detail)},
                                    {ratesBeside, std::string(CurrentSet.rates)}};
  });
}

const std::vector<std::string>& RollOverNewFiles() {
  static const std::vector<std::string> names{BesideName(CurrentSet.detail),
                                              BesideName(CurrentSet.rates)};
  return names;
}

}  // namespace ft
