#pragma once
// The department's training requirements, "REQUIRE.CSV" in the data folder:
// hours of one training category that each fire fighter is to train a year,
// or in every month of the training year, at one level or at the three
// levels together. RFC 4180, UTF-8, a header line naming the four columns:
//   category,level,hours,per
//   3,I,6,year
//   1,all,16,month
// category 1..28; level I, II, III or all (the three levels' hours added);
// hours 0.1..999.9, at most one decimal; per year or month. Every reader
// checks the whole file and uses none of it when anything in it is wrong:
// a missing or empty file requires nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

inline constexpr std::string_view RequirementsFile = "REQUIRE.CSV";
inline constexpr std::string_view RequirementsHeader = "category,level,hours,per\r\n";

// What a program that needs the file says when it holds faults, and the
// command that tells them.
inline constexpr std::string_view RequirementsFaultMessage =
    "REQUIRE.CSV HAS FAULTS - firetrain-export --shortfalls SHOWS THEM";

enum class Per { Year, Month };

struct Requirement {
  int category = 1;  // 1..28
  int level = 0;     // 1..3, or 0 for the three levels together
  int tenths = 0;    // the hours required, in tenths
  Per per = Per::Year;

  bool operator==(const Requirement&) const = default;
};

// The order the requirements are kept, listed and reported in: by
// category, then level I, II, III and all, then the yearly before the
// monthly one. Two requirements of the same place (category, level, per)
// are one too many.
bool RequirementBefore(const Requirement& a, const Requirement& b);
bool SamePlace(const Requirement& a, const Requirement& b);

// A fault of the file: its line (from 1), the column's heading, what is wrong.
struct RequirementFault {
  std::uint32_t line = 0;
  std::string column;
  std::string what;
};

struct RequirementsRead {
  std::vector<Requirement> requirements;  // in RequirementBefore order
  std::vector<RequirementFault> faults;   // in the order of their lines
  bool Faulty() const { return !faults.empty(); }
};

// Reads the text of the file. A byte-order mark in front, blank lines and
// blanks around a value are passed over; the values are read without
// regard to case. Requirements are given only when there is no fault.
RequirementsRead ParseRequirements(std::string_view text);

// The file's text: the header and a line per requirement, in order, CR LF.
std::string FormatRequirements(std::vector<Requirement> requirements);

// "REQUIRE.CSV:3: hours: ..." with the file named as given.
std::string RequirementFaultLine(std::string_view file, const RequirementFault& fault);

// The requirements of the department in dir: none when the file is missing.
// Throws FileFault when something stands there that cannot be read.
RequirementsRead ReadRequirements(const std::filesystem::path& dir);

// The change log's name of the requirement's place: "requirement 3 I year".
std::string RequirementChange(const Requirement& requirement);

// "I", "II", "III" or "all"; "year" or "month".
std::string_view LevelText(int level);
std::string_view PerText(Per per);
// Tenths of an hour with one decimal: 160 is "16.0".
std::string TenthsText(std::int64_t tenths);

}  // namespace ft
