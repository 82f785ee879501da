/*
 * Turns changed values into lines of a comma-separated log and appends them to the log file in the
 * given folder. The small text builders supply wording for the change and value fields of an
 * entry. LogChanges stamps a whole batch with one time and login, joins its lines and appends them
 * in a single call; LogChangesOrSay wraps it and turns a file fault into a message.
 */
#include "records/change_log.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <ctime>

#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out += ch;
    } else {
      // A Latin-1 byte is its own code point, so from 0x80 up it splits into two bytes: 0xE9 gives
      // 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// A field of the line, quoted where it holds a comma, a quote, a line end
// or a blank at either end.
std::string Field(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (const char ch : text) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

// The time now as "2027-01-03T14:05:09+01:00".
std::string TimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 40> text{};
  const std::size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string stamp(text.data(), n);
  // strftime gives the offset as "+0100"; ISO 8601 wants "+01:00".
  if (stamp.size() >= 5) stamp.insert(stamp.size() - 2, ":");
  return stamp;
}

// The login name of the run's user; the user number where it has none.
std::string LoginName() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry also returns 0, with found left null, so both are tested. The name
  // points into buffer and is copied on return.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_name != nullptr) {
    return found->pw_name;
  }
  return std::to_string(::geteuid());
}

}  // namespace

std::string HoursChange(int month, int level, int category) {
  return "hours " + std::to_string(month) + "/" + std::to_string(level) + "/" +
         std::to_string(category);
}

std::string RateChange(bool current, int month) {
  return std::string(current ? "current" : "prior") + " rate " + std::to_string(month);
}

std::string TitleChange(std::string_view title, int number) {
  return std::string(title) + " " + std::to_string(number);
}

std::string HoursValue(int tenths) {
  // The sign is taken off first because -5 / 10 is 0 and would lose it: -5 gives "-0.5".
  const bool negative = tenths < 0;
  const int whole = negative ? -tenths : tenths;
  return (negative ? "-" : "") + std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

std::string LoggedText(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

// Strips the blanks in front here and those behind through LoggedText; an all-blank field gives an
// empty text.
std::string LoggedNumber(std::string_view shown) {
  const std::size_t first = shown.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : LoggedText(shown.substr(first));
}

std::string ChangeLine(std::string_view time, std::string_view login, std::string_view program,
                       const ChangeEntry& entry) {
  std::string line = Field(time) + "," + Field(login) + "," + Field(program) + ",";
  // An id of 0 leaves its column empty, but the comma that follows still keeps the later columns
  // in place.
  if (entry.id != 0) line += std::to_string(entry.id);
  line += "," + Field(entry.change) + "," + Field(Latin1ToUtf8(entry.oldValue)) + "," +
          Field(Latin1ToUtf8(entry.newValue));
  return line;
}

void LogChanges(const std::filesystem::path& dir, std::string_view program,
                const std::vector<ChangeEntry>& entries) {
  if (entries.empty()) return;
  const std::string time = TimeNow();
  const std::string login = LoginName();
  std::string text;
  for (const ChangeEntry& entry : entries) {
    text += ChangeLine(time, login, program, entry) + "\r\n";
  }
  AppendTextFile(dir / ChangeLogFile, ChangeLogHeader, text);
}

std::string LogChangesOrSay(const std::filesystem::path& dir, std::string_view program,
                            const std::vector<ChangeEntry>& entries) {
  // Only a FileFault becomes the returned message; any other exception passes on to the caller. An
  // empty result means nothing failed, also when there were no entries.
  try {
    LogChanges(dir, program, entries);
    return "";
  } catch (const FileFault& e) {
    return "SAVED, NOT LOGGED: " + std::string(e.what());
  }
}

}  // namespace ft
