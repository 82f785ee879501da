#include "tools/sample/options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "records/shown_text.h"
#include "toolkit/command_line.h"

namespace ft::sampler {

namespace {

// The usage lists the options itself: it is the whole of --help.
constexpr const char* Usage =
    "usage: firetrain-sample [--fighters N] [--deleted K] [--seed S] [--history] [--force] DIR\n"
    "       firetrain-sample --help | --version\n"
    "  --fighters N  number of fire fighters, 1 to 32767 (default 40)\n"
    "  --deleted K   how many of them are marked deleted (default 0)\n"
    "  --seed S      seed of the generator; the same seed gives the same files (default 1)\n"
    "  --history     also write the history set (HST28000..5, HST28001.IDX/.ADX, EODH28.DAT)\n"
    "  --force       replace the department DIR already holds (KWR28*, HST28*, EOD* files),\n"
    "                current and history set, with its work and hand-off files\n";

constexpr ToolText Text{"firetrain-sample", Usage, nullptr, nullptr};

// A number option as given: its text, and whether it was given at all.
struct NumberOption {
  const char* name;
  long long min;
  long long max;
  std::string text;
  CLI::Option* option = nullptr;
};

std::optional<long long> Whole(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool LooksLikeOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// What the parse left over: an option it does not know, or a second folder.
std::optional<ExitNow> RefuseLeftOver(CLI::App& app, const std::string& dir, std::ostream& err) {
  std::vector<std::string> left = app.remaining();
  // A folder name that looks like an option is one that is not known; a
  // "--" left over stood before it.
  if (LooksLikeOption(dir)) left.insert(left.begin() + (!left.empty() && left[0] == "--"), dir);
  if (left.empty()) return std::nullopt;
  if (LooksLikeOption(left.front())) return Refuse(Text, err, "unknown option " + left.front());
  return Refuse(Text, err, "only one directory, please");
}

// The number an option was given, or the exit status after telling err
// why it is refused.
std::variant<long long, ExitNow> NumberOf(const NumberOption& number, std::ostream& err) {
  const std::string name = number.name;
  if (number.text.empty()) return Refuse(Text, err, name + " needs a number");
  const auto value = Whole(number.text);
  if (!value || *value < number.min || *value > number.max) {
    err << Text.name << ": "
        << Escaped(name + " " + number.text + ": not a number from " + std::to_string(number.min) +
                   " to " + std::to_string(number.max))
        << "\n";
    return ExitNow{2};
  }
  return *value;
}

}  // namespace

std::variant<SampleRun, ExitNow> ParseSampleOptions(int argc, const char* const* argv,
                                                    std::ostream& out, std::ostream& err) {
  CLI::App app{"", Text.name};
  SetUpTool(app, Text);
  // Left over options and folders are refused below, in this tool's words.
  app.allow_extras();
  SampleRun run;
  std::array<NumberOption, 3> numbers{
      {{"--fighters", 1, 32767, {}}, {"--deleted", 0, 32767, {}}, {"--seed", 0, 4294967295LL, {}}}};
  for (NumberOption& number : numbers) {
    // A missing value is told as such, not taken for the option's absence.
    number.option = app.add_option(number.name, number.text)
                        ->expected(0, 1)
                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }
  app.add_flag("--history", run.sample.history);
  app.add_flag("--force", run.force);
  app.add_option("DIR", run.dir);
  if (const auto exit = ParseToolCommandLine(app, Text, argc, argv, out, err)) return *exit;
  if (const auto exit = RefuseLeftOver(app, run.dir, err)) return *exit;
  std::array<std::optional<long long>, 3> values;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i].option->count() == 0) continue;
    const auto number = NumberOf(numbers[i], err);
    if (const auto* exit = std::get_if<ExitNow>(&number)) return *exit;
    values[i] = std::get<long long>(number);
  }
  if (run.dir.empty()) {
    err << Usage;
    return ExitNow{2};
  }
  if (values[0]) run.sample.fighters = static_cast<int>(*values[0]);
  if (values[1]) run.sample.deleted = static_cast<int>(*values[1]);
  if (values[2]) run.sample.seed = static_cast<std::uint32_t>(*values[2]);
  // Options that do not go together are refused before anything is made.
  if (run.sample.deleted > run.sample.fighters) {
    err << Text.name << ": --deleted " << run.sample.deleted << ": more than the "
        << run.sample.fighters << " fire fighters\n";
    return ExitNow{2};
  }
  return run;
}

}  // namespace ft::sampler
