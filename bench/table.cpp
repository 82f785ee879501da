/*
 * Turns the measured runs into the Markdown table. TableText reduces each series to its median,
 * which one slow run hardly moves, and formats it through the small helpers. A median of 0 stands
 * for no measurement and shows as a dash, which also keeps the divisions from a zero divisor.
 */
#include "bench/table.h"

#include <algorithm>
#include <cstdio>

namespace ft::bench {

namespace {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Three significant figures or so, for times from milliseconds to minutes.
std::string Seconds(double s) {
  // Each step down by a power of ten adds a decimal: 12.34 gives 12.3 and 0.01234 gives 0.0123.
  if (s >= 10) return Format("%.1f", s);
  if (s >= 1) return Format("%.2f", s);
  if (s >= 0.1) return Format("%.3f", s);
  if (s >= 0.01) return Format("%.4f", s);
  return Format("%.5f", s);
}

std::string Times(double x) { return Format(x >= 100 ? "%.0fx" : "%.1fx", x); }

// The middle half of the runs (first to third quartile) spreads over more
// than a fifth of their median.
bool Noisy(std::vector<double> values) {
  // Fewer than four runs are too few for quartiles, so they never count as noisy.
  if (values.size() < 4) return false;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  // Runs of 1.0, 1.0, 1.1, 1.3 and 1.4 take the values at indexes 3 and 1: (1.3 - 1.0) / 1.1 is
  // about 0.27, so they are noisy.
  return median > 0 && (values[(3 * n) / 4] - values[n / 4]) / median > 0.2;
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Thousands(long long n) {
  std::string digits = std::to_string(n);
  // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string TableText(const TableHeading& heading, const std::vector<Row>& rows) {
  const std::string large = Thousands(heading.largeFighters);
  const std::string small = Thousands(heading.smallFighters);
  std::string text = "| job | seconds | baseline seconds | ratio | peak memory | growth " + small +
                     " -> " + large + " |\n|---|---:|---:|---:|---:|---:|\n";
  bool anyNoisy = false;
  for (const Row& row : rows) {
    const double job = Median(row.large.job);
    const double base = Median(row.large.baseline);
    const double smallJob = Median(row.small.job);
    const long peak = std::max(row.large.peakKiB, row.small.peakKiB);
    // The small department's baseline is left out because no figure in the row uses it.
    const bool noisy = Noisy(row.large.job) || Noisy(row.large.baseline) || Noisy(row.small.job);
    anyNoisy = anyNoisy || noisy;
    text +=
        "| " + row.title + " | " + (job > 0 ? Seconds(job) : "-") + " | " +
        (base > 0 ? Seconds(base) + " (" + row.baselineKind + ")" : "-") + " | " +
        (job > 0 && base > 0 ? Times(job / base) : "-") + (noisy ? " *" : "") + " | " +
        (peak > 0 ? Format("%.1f MiB", static_cast<double>(peak) / 1024.0) : "-") + " | " +
        (job > 0 && smallJob > 0 ? Times(job / smallJob) + " (" + Seconds(smallJob) + " s)" : "-") +
        " |\n";
  }
  if (anyNoisy) {
    text +=
        "\n\\* The middle half of the runs of a row so marked spread over more than a fifth of "
        "their median (other work on the machine, most likely): take its figures with care.\n";
  }
  return text;
}

}  // namespace ft::bench
