#pragma once
// Test support for the diskette programs: the harness with a shelf of
// diskettes for the drive directory (the user changing diskettes at a
// waiting prompt), a scripted user that answers what the screen asks, and
// readers of the diskette files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "diskette/diskette_set.h"
#include "records/encoding.h"
#include "tests/support/harness.h"
#include "tests/support/mbf.h"
#include "tests/support/pausing_console.h"

namespace ft::test {

// Diskettes kept as folders on a shelf beside the data directory; the one
// in the drive is the drive directory's content. Inserting one puts the
// current diskette back on the shelf first.
class Shelf {
 public:
  Shelf(std::filesystem::path drive, std::filesystem::path shelf)
      : drive_(std::move(drive)), shelf_(std::move(shelf)) {
    std::filesystem::create_directories(drive_);
    std::filesystem::create_directories(shelf_);
  }

  // Names the diskette now in the drive (a fresh, empty one at first).
  void Label(const std::string& label) { current_ = label; }
  const std::string& Current() const { return current_; }

  // Puts the current diskette on the shelf and the named one in the drive;
  // a name never seen before is a freshly formatted, empty diskette.
  void Insert(const std::string& label) {
    Move(drive_, shelf_ / current_);
    current_ = label;
    if (std::filesystem::exists(shelf_ / label)) Move(shelf_ / label, drive_);
  }

  // The files of a diskette, wherever it is.
  std::filesystem::path PathOf(const std::string& label, const std::string& name) const {
    return (label == current_ ? drive_ : shelf_ / label) / name;
  }
  std::vector<std::string> Files(const std::string& label) const {
    std::vector<std::string> names;
    const std::filesystem::path dir = label == current_ ? drive_ : shelf_ / label;
    if (!std::filesystem::exists(dir)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  static void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      std::filesystem::rename(entry.path(), to / entry.path().filename());
    }
  }
  std::filesystem::path drive_;
  std::filesystem::path shelf_;
  std::string current_ = "1";
};

// A user who looks at the screen whenever a key is wanted and answers by
// the first rule whose text stands on the screen. When no rule matches,
// the keys run out and the run ends (exit status 3), which the test sees.
class ScreenUser {
 public:
  struct Rule {
    std::string onScreen;
    // Keys in script notation; may act first. No keys: the user stops.
    std::function<std::string()> answer;
  };

  explicit ScreenUser(ScriptedConsole& console) : console_(console) {}

  void On(std::string text, std::function<std::string()> answer) {
    rules_.push_back({std::move(text), std::move(answer)});
  }
  void On(std::string text, std::string keys) {
    rules_.push_back({std::move(text), [keys] { return keys; }});
  }
  // Starts answering (after whatever keys are already queued).
  void Start() { Arm(); }
  // How often each rule answered.
  int Count(const std::string& text) const {
    const auto it = counts_.find(text);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  void Arm() {
    console_.AddAction([this] {
      const std::string screen = console_.ScreenText();
      if (std::getenv("FT_SHOW_SCREENS")) std::cerr << screen << "\n----\n";
      // A user who keeps answering the same way forever stops.
      if (++answers_ > 100000) return;
      for (const Rule& rule : rules_) {
        if (screen.find(rule.onScreen) != std::string::npos) {
          ++counts_[rule.onScreen];
          const std::string keys = rule.answer();
          // No keys: the user walks away and the run ends here.
          if (keys.empty()) return;
          console_.AddKeys(keys);
          Arm();
          return;
        }
      }
    });
  }
  ScriptedConsole& console_;
  std::vector<Rule> rules_;
  std::map<std::string, int> counts_;
  int answers_ = 0;
};

// The harness of the diskette tests: a data directory with drive A as a
// folder and a shelf of diskettes beside it, and a user reading the screen.
struct DisketteHarness : BasicHarness<PausingConsole> {
  Shelf shelf{Dir() / "drives" / "A", Dir() / "shelf"};
  ScreenUser user{console};

  // The next diskette of the set: labels count 1, 2, 3, ...
  std::string NextLabel() const { return std::to_string(std::stoi(shelf.Current()) + 1); }
};

// Makes the data folder hold a department, which the programs that back
// up, close the year or restore history need: its end-of-data counters,
// empty, as a department whose files are yet to come.
inline void MarkDepartment(const std::filesystem::path& dir) {
  WriteFileBytes(dir / "EOD28.DAT", "");
}

// A diskette file read whole: its header and the records behind it.
struct DisketteContent {
  DisketteHeader header;
  std::vector<std::string> records;
};

inline DisketteContent ReadDisketteContent(const std::filesystem::path& path, int length) {
  const std::string bytes = ReadFileBytes(path);
  DisketteContent content;
  if (bytes.size() < static_cast<std::size_t>(length)) return content;
  content.header = UnpackDisketteHeader(std::string_view(bytes).substr(0, 12));
  for (std::size_t at = static_cast<std::size_t>(length);
       at + static_cast<std::size_t>(length) <= bytes.size();
       at += static_cast<std::size_t>(length)) {
    content.records.push_back(bytes.substr(at, static_cast<std::size_t>(length)));
  }
  return content;
}

}  // namespace ft::test
