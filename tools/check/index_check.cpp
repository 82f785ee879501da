/*
 * Walks an index from its first record to its last and reports entries that are badly encoded, out
 * of order or at odds with the masters. One class serves both indexes, with a flag that adds the
 * name to what is read, compared and shown. Each entry is compared with the one before it and then
 * followed to its master, which is ticked off when the two agree; masters left without a tick are
 * reported after the last entry. On the way the walk notes where each first character of an entry
 * is first met, which the directory check needs for the name index.
 */
#include "tools/check/index_check.h"

#include <string>
#include <vector>

#include "records/format.h"
#include "records/indexes.h"

namespace ft::checker {

namespace {

// What one entry says, whichever index it is of.
struct Entry {
  // A view into the walk's record buffer, which the next read fills anew; what must outlast that
  // read is therefore copied into the previous_ members.
  std::string_view used;  // the characters the order is of
  std::string name;       // the name (name index only)
  std::string key;        // IdKey
  int master = 0;         // the record number, as the programs read it
};

class IndexWalk {
 public:
  IndexWalk(SetFile& index, bool names, const std::optional<MasterTable>& masters,
            FieldCheck& fields, Report& report)
      : index_(index), names_(names), masters_(masters), fields_(fields), report_(report) {
    if (names_) {
      layout_ = {FieldOf(NameIndexNameField), FieldOf(NameIndexKeyField),
                 FieldOf(NameIndexRecordField)};
    } else {
      layout_ = {FieldOf(IdIndexKeyField), FieldOf(IdIndexRecordField)};
    }
    // One slot more than there are masters, so that master n has slot n; slot 0 stays unused.
    if (masters_) entryOf_.assign(static_cast<std::size_t>(masters_->Count()) + 1, 0);
  }

  std::optional<NameStarts> Run() {
    // An index that is not open gives no table at all, whereas one without entries gives a table
    // without positions. The directory check skips its comparison for the first but makes it for
    // the second.
    if (!index_.stream) return std::nullopt;
    NameStarts starts;
    const RecordField recordField = names_ ? NameIndexRecordField : IdIndexRecordField;
    const std::size_t usedWidth = recordField.Behind();
    for (std::int64_t p = 1; index_.stream->Read(p, record_); ++p) {
      const std::string_view used = std::string_view(record_).substr(0, usedWidth);
      auto& first = starts.first[static_cast<unsigned char>(used[0])];
      if (first == 0) first = p;
      Entry entry{used, "", "", 0};
      if (names_) {
        const NameIndexEntry e = UnpackNameIndexEntry(used);
        entry = {used, e.name, e.idKey, e.recordNumber};
      } else {
        const IdIndexEntry e = UnpackIdIndexEntry(used);
        entry = {used, "", e.key, e.recordNumber};
      }
      // An entry whose key or number is not in its encoding is reported as
      // such; it finds no master, so its master counts as without an entry.
      const bool keyHolds = fields_.Holds(entry.key, Encoding::IdKey) &&
                            fields_.Holds(recordField.In(used), Encoding::ZeroFilled);
      // This checks the name as well, which keyHolds leaves out: an entry with an unprintable name
      // is reported here and still followed to its master.
      if (const auto wrong = fields_.Check(used, layout_)) {
        report_.Add(index_.name, FaultKind::Encoding, Record(p) + *wrong);
      }
      if (p > 1) CheckOrder(p, entry);
      if (keyHolds) CheckPointer(p, entry);
      previous_ = std::string(used);
      previousKey_ = entry.key;
      previousName_ = entry.name;
    }
    ReportMastersWithoutEntry();
    return starts;
  }

 private:
  // ID 42, or "SMITH JOHN" (ID 42) in the name index; a key that is not an
  // ID right-aligned in blanks as it stands.
  std::string Says(std::string_view name, std::string_view key) {
    const std::string id =
        fields_.Holds(key, Encoding::IdKey) ? IdText(NumberFromText(key)) : "ID key " + Quoted(key);
    return names_ ? NameText(name) + " (" + id + ")" : id;
  }

  void CheckOrder(std::int64_t p, const Entry& entry) {
    const std::string_view previous(previous_);
    // The same entry twice points at one master twice, which is reported there.
    if (entry.used == previous) return;
    // What is left without the last six characters is the key, with the name in front of it in the
    // name index. Two neighbours alike in that part are reported as the same ID whichever number
    // is larger. Otherwise the text decides, byte by byte: "    7" after "   42" is out of order,
    // because a blank sorts before "4". Only neighbours are compared, so IDs 10, 50, 20, 30 give
    // one line, at 20.
    const std::size_t keyWidth = entry.used.size() - 6;
    if (entry.used.substr(0, keyWidth) == previous.substr(0, keyWidth)) {
      report_.Add(index_.name, FaultKind::SameId,
                  Record(p) + Says(entry.name, entry.key) + " again, as in record " +
                      std::to_string(p - 1) + ": a search finds only one of them");
    } else if (entry.used < previous) {
      report_.Add(index_.name, FaultKind::Order,
                  Record(p) + Says(entry.name, entry.key) + " comes after " +
                      Says(previousName_, previousKey_) + " of record " + std::to_string(p - 1));
    }
  }

  void CheckPointer(std::int64_t p, const Entry& entry) {
    if (!masters_) return;
    const std::int64_t n = entry.master;
    const std::int64_t count = masters_->Count();
    if (n < 1 || n > count) {
      report_.Add(index_.name, FaultKind::Outside,
                  Record(p) + "points at master " + std::to_string(n) +
                      (n < 1 ? ", which is no record of the master file"
                             : " beyond the master file (" + std::to_string(count) +
                                   (count == 1 ? " record)" : " records)")));
      return;
    }
    const float id = masters_->Id(n);
    const std::string_view name = masters_->Name(n);
    // The key is compared as text with the one IdKey makes from the master's ID, so a key with the
    // right value in another form does not agree.
    if (entry.key != IdKey(id) || (names_ && entry.name != name)) {
      report_.Add(index_.name, FaultKind::OtherMaster,
                  Record(p) + Says(entry.name, entry.key) + " points at master " +
                      std::to_string(n) + ", which is " + Says(name, IdKey(id)));
      return;
    }
    auto& first = entryOf_[static_cast<std::size_t>(n)];
    if (first != 0) {
      report_.Add(index_.name, FaultKind::Twice,
                  Record(p) + "points at master " + std::to_string(n) + ", as record " +
                      std::to_string(first) + " does");
      return;
    }
    // Reached only by the first entry that agrees with its master. An entry for ID 42 that points
    // at some other master ticks off neither, so it can bring a second line saying that the master
    // with ID 42 has no entry.
    first = p;
  }

  void ReportMastersWithoutEntry() {
    if (!masters_) return;
    for (std::int64_t n = 1; n <= masters_->Count(); ++n) {
      if (entryOf_[static_cast<std::size_t>(n)] != 0) continue;
      const std::string id = IdText(masters_->Id(n));
      report_.Add(index_.name, FaultKind::NoEntry,
                  "no entry for master " + std::to_string(n) + " (" +
                      (names_ ? NameText(masters_->Name(n)) + ", " + id : id) + ")");
    }
  }

  SetFile& index_;
  bool names_;
  const std::optional<MasterTable>& masters_;
  FieldCheck& fields_;
  Report& report_;
  std::vector<Field> layout_;
  // The entry that points at each master and agrees with it; 0 for none.
  std::vector<std::int64_t> entryOf_;
  std::string record_;
  std::string previous_;
  std::string previousKey_;
  std::string previousName_;
};

}  // namespace

// The table of first characters that the walk returns is dropped here; only the name index has a
// directory to compare it with.
void CheckIdIndex(SetFile& index, const std::optional<MasterTable>& masters, FieldCheck& fields,
                  Report& report) {
  IndexWalk(index, false, masters, fields, report).Run();
}

std::optional<NameStarts> CheckNameIndex(SetFile& index, const std::optional<MasterTable>& masters,
                                         FieldCheck& fields, Report& report) {
  return IndexWalk(index, true, masters, fields, report).Run();
}

}  // namespace ft::checker
