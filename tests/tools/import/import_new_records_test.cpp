// The records of a fire fighter the import adds, made from prepared ones:
// byte for byte the records packed and written the general way.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "records/fighter_set.h"
#include "records/files.h"
#include "records/format.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/support/folder.h"
#include "tools/import/new_records.h"

namespace ft::importer {
namespace {

// The bytes WriteRecordAt writes for the texts.
std::string Written(const RecordKind& kind, const RecordTexts& texts) {
  test::TempDir dir;
  RecordFile file = RecordFile::Open(dir.path() / "R.DAT", kind.length);
  WriteRecordAt(file, kind, 1, texts);
  return std::string(file.ViewRecords(1, 1));
}

std::string Made(int length, const std::function<void(char*)>& make) {
  std::string bytes(static_cast<std::size_t>(length), '?');
  make(bytes.data());
  return bytes;
}

TEST(ImportNewRecords, AreTheRecordsPackedTheGeneralWay) {
  std::mt19937 random(5);
  NewRecords fresh;
  for (int round = 0; round < 200; ++round) {
    const int id = round < 2 ? (round == 0 ? 1 : 99999) : 1 + static_cast<int>(random() % 99999);
    // Latin-1 names of no characters to more than a name holds.
    std::string name;
    for (std::size_t n = random() % 23; name.size() < n;) {
      const auto c = static_cast<unsigned char>(0x20 + random() % 0xE0);
      if (c < 0x7F || c >= 0xA0) name.push_back(static_cast<char>(c));
    }
    ASSERT_EQ(Made(MasterLength, [&](char* out) { fresh.Master(id, name, out); }),
              Written(MasterKind, NewMaster(id, name)))
        << id << " \"" << name << "\"";

    // Rates as the import puts them in: in ten-thousandths, months given
    // the same rate one after another, and some 0.
    PayRateRecord rates;
    rates.IdNumber = static_cast<float>(id);
    auto tenThousandths = static_cast<std::int32_t>(random() % 1000000);
    for (int m = 0; m < 12; ++m) {
      if (random() % 3 == 0) tenThousandths = static_cast<std::int32_t>(random() % 1000000);
      if (random() % 4 == 0) continue;
      auto& rate = random() % 2 == 0 ? rates.CurrentRate : rates.PriorRate;
      rate[static_cast<std::size_t>(m)] =
          random() % 8 == 0 ? 0.0f : static_cast<float>(tenThousandths) / 10000.0f;
    }
    ASSERT_EQ(Made(RatesLength, [&](char* out) { fresh.Rates(rates, out); }),
              Written(RatesKind, PackRates(rates)))
        << "round " << round;
  }
  EXPECT_EQ(Made(SummaryLength, NewRecords::Summary), Written(SummaryKind, {{""}}));
}

// A pay-rate record as read (the texts of its numbers, time lost, a tail)
// and given other rates is packed as PackRates packs it, its texts kept
// where they read as its numbers; one after another, with the texts of one
// number made once, each is its own.
TEST(ImportNewRecords, ARatesRecordAsReadIsPackedAsPackRatesPacksIt) {
  // A negative number keeps the text it was read from.
  const std::string texts[] = {"0018.25", "18.2500", "  18.25", "-018.25", "-18.250",
                               "9.9E+99", "",        "0000000", "x"};
  const std::string lost[] = {"", "3 DAYS", std::string(30, 'L')};
  const std::string tails[] = {"", "WXYZ!!", "WX", std::string(9, 'T')};
  std::mt19937 random(9);
  NewRecords fresh;
  for (int round = 0; round < 200; ++round) {
    PayRateRecord rates;
    rates.IdNumber = static_cast<float>(random() % 100000);
    rates.idText = round % 3 == 0 ? "" : PadText(std::to_string(random() % 100000), 5);
    for (std::size_t m = 0; m < 12; ++m) {
      for (auto* rate : {&rates.CurrentRate, &rates.PriorRate}) {
        const auto pick = random() % 4;
        (*rate)[m] = pick == 0   ? 18.25f
                     : pick == 1 ? -18.25f
                                 : static_cast<float>(random() % 1000000) / 10000;
      }
      rates.currentText[m] = texts[random() % std::size(texts)];
      rates.priorText[m] = texts[random() % std::size(texts)];
    }
    rates.TimeLost = lost[random() % std::size(lost)];
    rates.tail = tails[random() % std::size(tails)];
    ASSERT_EQ(Made(RatesLength, [&](char* out) { fresh.Rates(rates, out); }),
              Written(RatesKind, PackRates(rates)))
        << "round " << round;
  }
}

}  // namespace
}  // namespace ft::importer
