#pragma once
// The bench's table: per job the median seconds at the largest department,
// the median of its baseline, their ratio, the peak memory and the growth of
// the job's time from the smaller department to the largest.
#include <string>
#include <vector>

namespace ft::bench {

struct Measured {
  std::vector<double> job;       // seconds of each timed run
  std::vector<double> baseline;  // seconds of the baseline beside each
  long peakKiB = 0;              // the largest resident size of any run
};

struct Row {
  std::string title;
  std::string baselineKind;  // "cat", "cp + sync", ...
  Measured small;
  Measured large;
};

struct TableHeading {
  int smallFighters = 0;
  int largeFighters = 0;
  int pairs = 0;
};

double Median(std::vector<double> values);
// The table in Markdown, which reads as plain text on a terminal too.
std::string TableText(const TableHeading& heading, const std::vector<Row>& rows);
// A whole number with thousands separators: 32767 -> "32,767".
std::string Thousands(long long n);

}  // namespace ft::bench
