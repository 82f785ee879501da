// ID keys, index entries, the name directory and the binary search by ID.
#include "records/indexes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "records/files.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

TEST(IdKey, BlankFilledKeysKeepNumericOrder) {
  EXPECT_EQ(IdKey(42), "   42");
  EXPECT_EQ(IdKey(12345), "12345");
  EXPECT_EQ(IdKey(7), "    7");
  EXPECT_LT(IdKey(7), IdKey(10));
  EXPECT_LT(IdKey(99), IdKey(100));
  EXPECT_LT(IdKey(9999), IdKey(99999));
}

TEST(IndexEntries, PackAndUnpack) {
  EXPECT_EQ(PackIdIndexEntry({IdKey(42), 7}), "   42000007");
  const IdIndexEntry id = UnpackIdIndexEntry("   42000007");
  EXPECT_EQ(id.key, "   42");
  EXPECT_EQ(id.recordNumber, 7);
  const std::string name = PackNameIndexEntry({"SMITH JOHN", IdKey(305), 12});
  EXPECT_EQ(name, "SMITH JOHN            305000012");
  EXPECT_EQ(name.size(), 31u);
  const NameIndexEntry n = UnpackNameIndexEntry(name);
  EXPECT_EQ(n.name, "SMITH JOHN          ");
  EXPECT_EQ(n.idKey, "  305");
  EXPECT_EQ(n.recordNumber, 12);
  EXPECT_EQ(UnpackIdIndexEntry("   42").recordNumber, 0);  // a cut entry
}

TEST(NameDirectory, PackUnpackAndLookUp) {
  NameDirectory directory;
  for (int i = 0; i < NameDirectoryEntries; ++i) {
    directory.entries[static_cast<std::size_t>(i)] = {static_cast<char>(' ' + i),
                                                      i % 3 == 0 ? 0 : i * 10};
  }
  const RecordTexts texts = PackNameDirectory(directory);
  const auto& chunks = texts.chunks;
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].substr(0, 12), " 00000!00010");
  EXPECT_EQ(chunks[0].size() + chunks[1].size() + chunks[2].size() + chunks[3].size(), 564u);
  const NameDirectory back = UnpackNameDirectory(texts);
  const auto expected = [](char c) { return (c - ' ') % 3 == 0 ? 0 : (c - ' ') * 10; };
  for (char c : {'A', 'B', 'S', '}', ' '}) EXPECT_EQ(NameDirectoryStart(back, c), expected(c)) << c;
  EXPECT_EQ(NameDirectoryStart(back, '~'), 0);
  EXPECT_EQ(PackNameDirectory(back), texts);
  // A start that is no 16-bit integer is no start.
  RecordTexts odd = texts;
  odd.chunks[0].replace(0, 6, "A99999");
  EXPECT_EQ(NameDirectoryStart(UnpackNameDirectory(odd), 'A'), 0);
}

class FindByIdTest : public ::testing::Test {
 protected:
  // Writes an ID index of the given IDs, entry i pointing at master 10 + i.
  RecordFile Index(const std::vector<int>& ids) {
    RecordFile file = RecordFile::Open(dir.path() / ("IDX" + std::to_string(++files) + ".IDX"), 13);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      WriteRecordAt(
          file, IdIndexKind, static_cast<std::int64_t>(i + 1),
          {{PackIdIndexEntry({IdKey(static_cast<float>(ids[i])), static_cast<int>(11 + i)})}});
    }
    return file;
  }
  test::TempDir dir;
  int files = 0;
};

TEST_F(FindByIdTest, ExamplesOnAnOrderedIndex) {
  RecordFile index = Index({5, 17, 42, 100});
  const struct {
    int id;
    std::optional<int> record;
  } cases[] = {{5, 11},           {17, 12},           {42, 13},          {100, 14},
               {6, std::nullopt}, {99, std::nullopt}, {4, std::nullopt}, {101, std::nullopt},
               {0, std::nullopt}, {18, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(FindById(index, 4, IdKey(static_cast<float>(c.id))), c.record) << c.id;
}

TEST_F(FindByIdTest, EmptyAndSingleEntryIndexes) {
  RecordFile none = Index({});
  EXPECT_EQ(FindById(none, 0, IdKey(5)), std::nullopt);
  RecordFile one = Index({42});
  EXPECT_EQ(FindById(one, 1, IdKey(42)), 11);
  EXPECT_EQ(FindById(one, 1, IdKey(41)), std::nullopt);
  EXPECT_EQ(FindById(one, 1, IdKey(43)), std::nullopt);
  EXPECT_EQ(FindById(one, 0, IdKey(42)), std::nullopt);  // a size of 0 finds nothing
}

TEST_F(FindByIdTest, EveryEntryOfALargeIndexIsFound) {
  std::vector<int> ids;
  for (int i = 1; i <= 1000; ++i) ids.push_back(i * 3);
  RecordFile index = Index(ids);
  for (int i = 1; i <= 1000; ++i) {
    ASSERT_EQ(FindById(index, 1000, IdKey(static_cast<float>(i * 3))), 10 + i) << i;
    ASSERT_EQ(FindById(index, 1000, IdKey(static_cast<float>(i * 3 + 1))), std::nullopt) << i;
  }
}

TEST_F(FindByIdTest, AnIndexOutOfOrderEndsTheSearch) {
  // Orders in which a naive search repeats the same probe for ever.
  for (const std::vector<int>& ids : std::vector<std::vector<int>>{{5, 50, 40, 30, 100},
                                                                   {5, 99, 98, 97, 96, 95, 100},
                                                                   {1, 90, 3, 80, 5, 70, 200},
                                                                   {5, 100, 6, 100}}) {
    RecordFile index = Index(ids);
    const int n = static_cast<int>(ids.size());
    for (int id = 0; id <= 210; ++id) {
      const std::optional<int> found = FindById(index, n, IdKey(static_cast<float>(id)));
      if (found) {
        EXPECT_EQ(ids[static_cast<std::size_t>(*found - 11)], id);
      }
    }
  }
}

TEST_F(FindByIdTest, ASizeLargerThanTheFileStillFindsItsEntries) {
  RecordFile index = Index({5, 17, 42, 100});
  EXPECT_EQ(FindById(index, 9, IdKey(100)), 14);
  EXPECT_EQ(FindById(index, 9, IdKey(5)), 11);
  EXPECT_EQ(FindById(index, 9, IdKey(42)), 13);
  EXPECT_EQ(FindById(index, 9, IdKey(101)), std::nullopt);
  // A size smaller than the file hides the entries behind it.
  EXPECT_EQ(FindById(index, 2, IdKey(42)), std::nullopt);
}

// The index held whole gives what the plain binary search on the file
// gives, on random indexes in order, out of order, with duplicate keys and
// damaged record numbers, for sizes below, at and beyond the file's end,
// and for keys found, missed and of other lengths.
TEST_F(FindByIdTest, TheIndexHeldWholeAgreesWithTheSearchOnTheFile) {
  std::mt19937 random(42);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 60; ++round) {
    const int count = pick(0, 400);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(pick(1, 2000));
    const int order = round % 3;  // 0 in order, 1 nearly in order, 2 as drawn
    if (order != 2) std::sort(ids.begin(), ids.end());
    if (order == 1 && count > 1) {
      for (int swaps = pick(1, 4); swaps > 0; --swaps) {
        std::swap(ids[static_cast<std::size_t>(pick(0, count - 1))],
                  ids[static_cast<std::size_t>(pick(0, count - 1))]);
      }
    }
    RecordFile index = Index(ids);
    if (count > 0 && round % 5 == 0) {
      // A damaged entry: its record number does not read as one.
      WriteRecordAt(index, IdIndexKind, pick(1, count),
                    {{IdKey(static_cast<float>(ids[0])) + "ABCDEF"}});
    }
    for (int n : {0, 1, count / 2, count, count + 1, count + pick(2, 50)}) {
      const IdIndexTable table(index, n);
      for (int probe = 0; probe < 300; ++probe) {
        const int id = probe < 100 && count > 0 ? ids[static_cast<std::size_t>(pick(0, count - 1))]
                                                : pick(0, 2100);
        const std::string key = IdKey(static_cast<float>(id));
        ASSERT_EQ(table.Find(key), FindById(index, n, key))
            << "round " << round << " n " << n << " id " << id;
      }
      for (const std::string key : {"", "42", "000042", "zzzzz", "    !"}) {
        ASSERT_EQ(table.Find(key), FindById(index, n, key)) << '"' << key << '"';
      }
    }
  }
}

// The read system calls this process has made so far.
long ReadCalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == "syscr:") return value;
  }
  return -1;
}

TEST_F(FindByIdTest, TheIndexHeldWholeIsReadOnceAndSearchedWithoutReads) {
  std::vector<int> ids;
  for (int i = 1; i <= 32767; ++i) ids.push_back(i);
  RecordFile index = Index(ids);
  index.Close();
  RecordFile reopened = RecordFile::Open(dir.path() / "IDX1.IDX", 13);
  // What reading the count itself costs.
  const long first = ReadCalls();
  const long counting = ReadCalls() - first;
  const long before = ReadCalls();
  const IdIndexTable table(reopened, 32767);
  const long built = ReadCalls();
  for (int id = 1; id <= 32767; id += 7) {
    ASSERT_EQ(table.Find(IdKey(static_cast<float>(id))), 10 + id);
  }
  const long searched = ReadCalls();
  if (before >= 0) {
    EXPECT_EQ(built - before - counting, 1);  // one read of 425,971 bytes
    EXPECT_EQ(searched - built - counting, 0);
  }
}

}  // namespace
}  // namespace ft
