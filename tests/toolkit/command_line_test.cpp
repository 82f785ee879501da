// A tool's command line on the shared skeleton: the help laid out as every
// tool lays it out, --version, and a refusal told escaped with the usage.
#include "toolkit/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ft {
namespace {

// The two texts that are not null land at either end of the help: the first follows the usage
// after a blank line, the second closes it as a footer.
constexpr ToolText Laid{"firetrain-demo", "usage: firetrain-demo [--wide] DIR\n",
                        "Does what the demo does.", "Exit status: 0 done, 2 an option refused."};
// With both of those null the help is the usage text byte for byte, so this usage lists its own
// options.
constexpr ToolText AsWritten{"firetrain-demo", "usage: firetrain-demo DIR\n  DIR  the folder\n",
                             nullptr, nullptr};

// What one parse left behind. An empty exit means the command line was accepted and the tool goes
// on; otherwise it carries the status to end with.
struct Parsed {
  std::optional<ExitNow> exit;
  std::string out;
  std::string err;
  std::string dir;
  bool wide = false;
};

Parsed Parse(const ToolText& text, std::vector<const char*> args) {
  // The parser takes argv[0] as the program's name, so without this the first real argument would
  // be skipped. The list came by value, so the insertion stays in here.
  args.insert(args.begin(), text.name);
  CLI::App app{"", text.name};
  SetUpTool(app, text);
  Parsed parsed;
  app.add_flag("--wide", parsed.wide, "one row per fire fighter");
  app.add_option("DIR", parsed.dir, "the folder")->required()->option_text(" ");
  std::ostringstream out;
  std::ostringstream err;
  parsed.exit =
      ParseToolCommandLine(app, text, static_cast<int>(args.size()), args.data(), out, err);
  // The streams are read only after the parse, which writes any help, version or refusal into
  // them.
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(ToolCommandLine, TheHelpSaysTheUsageWhatTheToolDoesItsOptionsAndTheExitStatuses) {
  const Parsed help = Parse(Laid, {"--help"});
  ASSERT_TRUE(help.exit);
  EXPECT_EQ(help.exit->status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: firetrain-demo [--wide] DIR\n\nDoes what the demo does.\n", 0),
            0u)
      << help.out;
  EXPECT_NE(help.out.find("--wide"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
  const std::string footer = "\n\nExit status: 0 done, 2 an option refused.\n";
  // Stops here when the help is shorter than the footer, since the unsigned subtraction below
  // would wrap around.
  ASSERT_GT(help.out.size(), footer.size());
  EXPECT_EQ(help.out.substr(help.out.size() - footer.size()), footer) << help.out;
}

TEST(ToolCommandLine, AUsageThatListsItsOptionsIsTheWholeHelp) {
  const Parsed help = Parse(AsWritten, {"-h"});
  ASSERT_TRUE(help.exit);
  EXPECT_EQ(help.exit->status, 0);
  EXPECT_EQ(help.out, AsWritten.usage);
}

TEST(ToolCommandLine, VersionNamesTheTool) {
  // DIR is required and left out, so this also shows that --version wins over a missing argument.
  const Parsed version = Parse(Laid, {"--version", "--wide"});
  ASSERT_TRUE(version.exit);
  EXPECT_EQ(version.exit->status, 0);
  EXPECT_EQ(version.out, std::string("firetrain-demo ") + FT_VERSION + "\n");
}

TEST(ToolCommandLine, ARefusalIsOneEscapedLineAndTheUsage) {
  // The option holds one real escape byte, and the message must show it as the four characters
  // \x1b. DIR is given as "d", so that the unknown option is the thing refused.
  const Parsed refused = Parse(Laid, {"--w\x1b[2Jide", "d"});
  ASSERT_TRUE(refused.exit);
  EXPECT_EQ(refused.exit->status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "firetrain-demo: The following argument was not expected: --w\\x1b[2Jide\n"
            "usage: firetrain-demo [--wide] DIR\n");
  const Parsed missing = Parse(Laid, {"--wide"});
  ASSERT_TRUE(missing.exit);
  EXPECT_EQ(missing.exit->status, 2);
  // Compares what follows the first line feed, which leaves the wording of the message open.
  // Without a line feed npos + 1 is 0 and the whole text is compared, message included.
  EXPECT_EQ(missing.err.substr(missing.err.find('\n') + 1), Laid.usage);
}

TEST(ToolCommandLine, AnAcceptedCommandLineGoesOn) {
  const Parsed parsed = Parse(Laid, {"--wide", "dept"});
  EXPECT_FALSE(parsed.exit);
  EXPECT_EQ(parsed.out + parsed.err, "");
  EXPECT_EQ(parsed.dir, "dept");
  EXPECT_TRUE(parsed.wide);
}

// Calls Refuse directly, as a tool does for a fault it finds after parsing. The tab byte must come
// out as the two characters \t.
TEST(ToolCommandLine, ARefusalAfterTheParseIsToldTheSameWay) {
  std::ostringstream err;
  EXPECT_EQ(Refuse(Laid, err, "at most 3\tfiles").status, 2);
  EXPECT_EQ(err.str(), "firetrain-demo: at most 3\\tfiles\nusage: firetrain-demo [--wide] DIR\n");
}

}  // namespace
}  // namespace ft
