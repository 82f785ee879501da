// What the printer file and a print command receive of the data files'
// Latin-1 names: UTF-8 by default, or the files' own bytes; a printout a
// command refused is kept as the command would have had it.
#include "printer/printer_charset.h"

#include <gtest/gtest.h>

#include "printer/printer_destinations.h"
#include "storage/fault.h"
#include "tests/support/harness.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

TEST(PrinterCharset, IsNamedUtf8OrLatin1InAnyCase) {
  const struct {
    const char* name;
    std::optional<PrinterCharset> charset;
  } cases[] = {
      {"utf-8", PrinterCharset::Utf8},
      {"UTF-8", PrinterCharset::Utf8},
      {"latin1", PrinterCharset::Latin1},
      {"LATIN1", PrinterCharset::Latin1},
      {"utf8", std::nullopt},
      {"iso-8859-1", std::nullopt},
      {"", std::nullopt},
      {"utf-8 ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterCharsetNamed(c.name), c.charset) << c.name;
}

// A job with a name as the files hold it ("MÜLLER JOSÉ"), the C1 control
// bytes and the first and last letters of Latin-1, and an ASCII line.
const char* const JobLines[] = {"  M\xdcLLER JOS\xc9  101", "\x80\x9f\xa0\xff", "ADAMS JOHN"};
const std::string Utf8Job =
    "  M\xc3\x9cLLER JOS\xc3\x89  101\r\n??\xc2\xa0\xc3\xbf\r\nADAMS JOHN\r\n";
const std::string Latin1Job = "  M\xdcLLER JOS\xc9  101\r\n\x80\x9f\xa0\xff\r\nADAMS JOHN\r\n";

void PrintJob(Printer& printer) {
  printer.BeginRun("RPTMIND");
  for (const char* line : JobLines) printer.PrintLine(line);
  printer.EndJob();
}

TEST(PrinterCharset, AFileAndACommandReceiveTheNameInTheCharsetByteForByte) {
  const struct {
    PrinterCharset charset;
    std::string bytes;
  } cases[] = {{PrinterCharset::Utf8, Utf8Job}, {PrinterCharset::Latin1, Latin1Job}};
  for (const auto& c : cases) {
    TempDir dir;
    FilePrinter file(dir.path() / "PRINTER.TXT", true, c.charset);
    PrintJob(file);
    file.EndRun();
    EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER.TXT"), c.bytes);
    // The command's job also ends its page.
    const std::filesystem::path collected = dir.path() / "collected.txt";
    CommandPrinter command("cat >> " + Quote(collected.string()), dir.path(), c.charset);
    PrintJob(command);
    EXPECT_EQ(ReadFileBytes(collected), c.bytes + "\f\r\n");
    // Refused, it is kept as the command would have had it.
    CommandPrinter refusing("cat > /dev/null; exit 1", dir.path(), c.charset);
    EXPECT_THROW(PrintJob(refusing), PrinterFault);
    ASSERT_EQ(refusing.Kept().size(), 1u);
    EXPECT_EQ(ReadFileBytes(dir.path() / refusing.Kept()[0]), c.bytes + "\f\r\n");
  }
  // The default is UTF-8.
  TempDir dir;
  FilePrinter file(dir.path() / "PRINTER.TXT");
  PrintJob(file);
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER.TXT"), Utf8Job);
}

// A letter beyond ASCII is found wherever it stands in a line of any length
// (the lines are looked at eight bytes at a time): at each position of
// lines of 1 to 24 characters, its UTF-8 bytes take its place.
TEST(PrinterCharset, ALetterBeyondAsciiAnywhereInALineIsEncoded) {
  for (std::size_t length = 1; length <= 24; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (const char letter : {'\xdc', '\x80', '\xff'}) {
        std::string line(length, 'A');
        line[at] = letter;
        std::string expected(length, 'A');
        expected.replace(at, 1,
                         letter == '\x80'   ? "?"
                         : letter == '\xdc' ? "\xc3\x9c"
                                            : "\xc3\xbf");
        EXPECT_EQ(InCharset(line, PrinterCharset::Utf8), expected) << length << " " << at;
        EXPECT_EQ(SizeInCharset(line, PrinterCharset::Utf8), expected.size());
        EXPECT_EQ(InCharset(line, PrinterCharset::Latin1), line);
      }
    }
    const std::string ascii(length, '~');
    EXPECT_EQ(InCharset(ascii, PrinterCharset::Utf8), ascii);
  }
}

// Lines that grow in UTF-8 are gathered by whole pages all the same: pages
// near the gathering sizes, one page longer than is ever gathered, each
// line up to twice its length.
TEST(PrinterCharset, LinesThatGrowInUtf8ReachTheFileWhole) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "PRINTER.TXT";
  FilePrinter printer(path);
  std::string expected;
  const auto print = [&](const std::string& line) {
    printer.PrintLine(line);
    expected += InCharset(line, PrinterCharset::Utf8) + "\r\n";
  };
  for (int page = 0; page < 300; ++page) {
    const int lines = page == 5 ? 20000 : page % 70;
    for (int l = 0; l < lines; ++l) {
      print(std::string(static_cast<std::size_t>(l % 40), '\xdc') + "ADAMS" +
            std::string(static_cast<std::size_t>(l % 7), '\xe9'));
    }
    print("\f");
  }
  ASSERT_GT(expected.size(), FilePrinter::PageGatherMost);
  printer.EndJob();
  EXPECT_EQ(ReadFileBytes(path), expected);
  printer.EndRun();
}

}  // namespace
}  // namespace ft::test
