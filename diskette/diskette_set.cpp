/*
 * Converts between the values a diskette run works with and the forms they take on a diskette or
 * on screen: dates, the header record, file names and numbers. The functions keep no state between
 * calls. Packing and unpacking must agree on the order of the three header fields and on their
 * width of four bytes.
 */
#include "diskette/diskette_set.h"

#include <cmath>

#include "diskette/entry_variants.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"

namespace ft {

// Each part is filled to two digits before they are joined, so that day 5 keeps its place: 12, 5,
// 86 gives "120586". A float holds six-digit whole numbers exactly, so stamps can be compared with
// ==.
DateStamp MakeDateStamp(int month, int day, int year) {
  const std::string text = ZeroFill(static_cast<float>(month), 2) +
                           ZeroFill(static_cast<float>(day), 2) +
                           ZeroFill(static_cast<float>(year), 2);
  return NumberFromText(text);
}

std::string DateStampText(DateStamp stamp) { return diskette::ZeroFill(stamp, 6); }

std::string DateStampShown(DateStamp stamp, char separator) {
  const std::string text = DateStampText(stamp);
  return text.substr(0, 2) + separator + text.substr(2, 2) + separator + text.substr(4, 2);
}

namespace {

std::string Mbf(float value) {
  // A value MBF cannot hold never reaches a header (stamps and diskette
  // numbers are small); 0 stands in rather than a wrapped value.
  return ToMbf(value).value_or(std::string(4, '\0'));
}

}  // namespace

std::string PackDisketteHeader(const DisketteHeader& header, int recordLength) {
  std::string record =
      Mbf(header.SetDate) + Mbf(header.DisketteNumber) + Mbf(header.LastDisketteFlag);
  // The record length must be at least 12; a shorter one would cut off part of the three singles.
  record.resize(static_cast<std::size_t>(recordLength), ' ');
  return record;
}

DisketteHeader UnpackDisketteHeader(std::string_view record) {
  DisketteHeader header;
  // A short record gives an all-zero header. Its diskette number 0 matches no expected number, as
  // those start at 1.
  if (record.size() < 12) return header;
  header.SetDate = FromMbf(record.substr(0, 4));
  header.DisketteNumber = FromMbf(record.substr(4, 4));
  header.LastDisketteFlag = FromMbf(record.substr(8, 4));
  return header;
}

std::string BackupFileName(std::string_view dataFile) {
  // Only the last dot counts, and a name without one simply gets ".BUP" behind it.
  const auto dot = dataFile.rfind('.');
  const std::string_view stem = dot == std::string_view::npos ? dataFile : dataFile.substr(0, dot);
  return std::string(stem) + ".BUP";
}

std::string HistoryFileName(std::string_view dataFile) {
  // The length test keeps substr from throwing on names shorter than three characters; these
  // become just "HST".
  return "HST" + std::string(dataFile.size() > 3 ? dataFile.substr(3) : std::string_view{});
}

std::filesystem::path DisketteFilePath(const Session& session, DriveLetter drive,
                                       std::string_view name) {
  return session.drives.Directory(drive) / std::string(name);
}

std::string DisketteFileLabel(DriveLetter drive, std::string_view name) {
  return std::string(1, drive) + ":\\" + std::string(name);
}

float UsableCapacity(float thousands) {
  const float c = thousands;
  const float reserve = c * 0.01f;
  return (c - reserve) * 1000.0f;
}

std::string StandardNumberForm(float number) {
  return std::string(number < 0 ? "-" : " ") + NumberToText(number) + " ";
}

std::string BesideName(std::string_view name) {
  return std::string(name) + std::string(BesideSuffix);
}

}  // namespace ft
