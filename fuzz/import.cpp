// firetrain-import on CSV files of any bytes: up to three files, in any of
// the forms it reads (the roster, a row per hours cell, a column per
// category), with --merge or --replace, either year, with or without
// --dry-run, into a small sample department, an empty folder or a folder
// still to be made. The run ends with status 0 or 1, and:
// - every line it writes, on standard output and standard error, holds no
//   control character (Escaped), and every line of standard error is one
//   fault, beginning with the name of a file given, or one message of the
//   import; a count of faults says how many lines were told;
// - a run that refuses the files, and a dry run, change nothing: the
//   department, the files and the folder around them are as they were;
// - a run that writes leaves no file beside the set and no journal, says
//   nothing on standard error, and the same files imported again with
//   --merge find nothing to change and write nothing;
// - the CSV reader, on each file that breaks none of its rules, gives the
//   same fields, each beginning on the same line, from the file written
//   anew with every field in double quotes.
//
// Input: the options byte (bits 0-1: none, --merge, --replace, --merge;
// bit 2: --year prior; bit 3: --dry-run; bits 4-5: the sample department,
// an empty folder, no folder, the sample department), then the files cut
// by "@@@@".
#include "tools/import/import.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "records/files.h"
#include "records/shown_text.h"
#include "tools/import/csv_reader.h"
#include "tools/sample/sample.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

const std::filesystem::path& SampleDepartment() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path d = FreshFolder("sample");
    MakeSampleDepartment(d, {.fighters = 3, .deleted = 1, .seed = 7, .history = false});
    return d;
  }();
  return dir;
}

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

Run Import(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"firetrain-import"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out;
  std::ostringstream err;
  Run run;
  run.status = importer::RunImport(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> Lines(const std::string& text, const char* stream) {
  if (!text.empty() && text.back() != '\n') Fail(std::string(stream) + " ends inside a line");
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
    if (!IsShownAsIs(lines.back())) {
      Fail(std::string("a control character on ") + stream + ": " + Printable(lines.back()));
    }
  }
  return lines;
}

// Each line of standard error a fault of a file given or a message of the
// import; the count of faults, when told, that of the fault lines.
void CheckFaultLines(const std::vector<std::string>& lines, const std::vector<std::string>& files) {
  std::size_t faults = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("firetrain-import: ")) continue;
    bool ofAFile = false;
    for (const std::string& f : files) ofAFile = ofAFile || line.starts_with(f + ":");
    if (!ofAFile) Fail("a line of standard error that is no fault: " + Printable(line));
    ++faults;
  }
  if (lines.empty()) return;
  const std::string& last = lines.back();
  const std::string told = "firetrain-import: " + std::to_string(faults) +
                           (faults == 1 ? " fault" : " faults") +
                           " in the files; nothing was written";
  if (faults > 0 && last != told) Fail("the faults are not counted: " + Printable(last));
}

void CheckWritten(const Tree& after, const std::string& err) {
  if (!err.empty()) Fail("an import that wrote said on standard error: " + Printable(err));
  for (const auto& [name, what] : after) {
    if (name.ends_with(BesideSuffix) || name.ends_with(ReplaceJournalFile)) {
      Fail("left beside the set: " + name);
    }
  }
}

// The fields of a file's records with the line each begins on; std::nullopt
// when a record breaks the reader's rules or the file is UTF-16.
using Records = std::vector<std::vector<importer::CsvField>>;
std::optional<Records> ReadRecords(const std::filesystem::path& path) {
  std::optional<importer::CsvReader> reader = importer::CsvReader::Open(path);
  if (!reader) Fail("the reader finds no file at " + path.string());
  if (reader->IsUtf16()) return std::nullopt;
  Records records;
  std::vector<importer::CsvField> fields;
  std::optional<importer::CsvFault> fault;
  while (reader->Next(fields, fault)) {
    if (fault) return std::nullopt;
    records.push_back(fields);
  }
  return records;
}

std::string Quoted(const Records& records) {
  std::string csv;
  for (const auto& fields : records) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += '"';
      for (const char c : fields[i].text) csv += c == '"' ? std::string("\"\"") : std::string(1, c);
      csv += '"';
    }
    csv += "\r\n";
  }
  return csv;
}

void CheckReader(const std::string& file) {
  const std::optional<Records> records = ReadRecords(file);
  if (!records) return;
  const std::filesystem::path again = FreshFolder("reread") / "quoted.csv";
  WriteBytes(again, Quoted(*records));
  const std::optional<Records> reread = ReadRecords(again);
  if (!reread) Fail("the file written anew in double quotes breaks the reader's rules");
  if (reread->size() != records->size()) Fail("the file written anew gives other records");
  for (std::size_t r = 0; r < records->size(); ++r) {
    const auto& a = (*records)[r];
    const auto& b = (*reread)[r];
    bool same = a.size() == b.size();
    for (std::size_t i = 0; same && i < a.size(); ++i) {
      same = a[i].text == b[i].text && a[i].line == b[i].line;
    }
    if (!same) Fail("the file written anew gives other fields in record " + std::to_string(r + 1));
  }
}

// The command line of the options byte.
std::vector<std::string> Arguments(std::uint8_t options, const std::filesystem::path& dir,
                                   const std::vector<std::string>& files) {
  std::vector<std::string> args;
  const int mode = options & 3;
  if (mode == 1 || mode == 3) args.push_back("--merge");
  if (mode == 2) args.push_back("--replace");
  if (options & 4) args.insert(args.end(), {"--year", "prior"});
  if (options & 8) args.push_back("--dry-run");
  args.push_back(dir.string());
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

// After an import that wrote: the files it read are as they were, and the
// same files merged again change nothing.
void CheckAgain(std::uint8_t options, const std::filesystem::path& root,
                const std::filesystem::path& dir, const std::vector<std::string>& files,
                const Tree& before, const Tree& after) {
  for (const std::string& f : files) {
    const std::string name = std::filesystem::path(f).filename().string();
    if (after.at(name) != before.at(name)) Fail("the import changed " + name + ", which it read");
  }
  const Run second = Import(Arguments(static_cast<std::uint8_t>((options & 4) | 1), dir, files));
  if (second.status != 0 ||
      second.out.find("holds what the files give already") == std::string::npos) {
    Fail("the same files imported again: " + Printable(second.out + second.err));
  }
  const Tree again = Snapshot(root);
  if (again != after) Fail("the same files imported again changed " + Difference(after, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t options = data[0];
  const std::vector<std::string_view> parts = Parts(AsText(data + 1, size - 1), PartSeparator, 3);

  const std::filesystem::path& sample = SampleDepartment();
  const std::filesystem::path root = FreshFolder("import");
  const std::filesystem::path dir = root / "dept";
  const int department = (options >> 4) & 3;
  if (department == 0 || department == 3) std::filesystem::copy(sample, dir);
  if (department == 1) std::filesystem::create_directory(dir);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    files.push_back((root / (std::string(1, static_cast<char>('a' + i)) + ".csv")).string());
    WriteBytes(files.back(), parts[i]);
    CheckReader(files.back());
  }

  const Tree before = Snapshot(root);
  const Run run = Import(Arguments(options, dir, files));
  Check(run.status == 0 || run.status == 1, "the import ends with status 0 or 1");
  Lines(run.out, "standard output");
  CheckFaultLines(Lines(run.err, "standard error"), files);
  const Tree after = Snapshot(root);
  const bool dryRun = (options & 8) != 0;
  if (run.status != 0 || dryRun) {
    if (after != before) {
      Fail(std::string(dryRun ? "a dry run" : "a refused import") + " changed " +
           Difference(before, after));
    }
    return 0;
  }
  CheckWritten(after, run.err);
  CheckAgain(options, root, dir, files, before, after);
  return 0;
}
