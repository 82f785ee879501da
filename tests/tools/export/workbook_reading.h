#pragma once
// A workbook read back for the tests: each sheet's cells with their texts
// or numbers, their number formats and whether they are bold, the frozen
// rows and the column widths, from the XML in the zip (unzip -p); and the
// CSV of the export as rows of fields to compare them with.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/tmux.h"

namespace ft::test {

inline bool UnzipAvailable() { return std::system("command -v unzip >/dev/null 2>&1") == 0; }

struct SheetCell {
  std::string text;             // the text, or the number as written
  bool number = false;          // a number, not a text
  std::string format = "General";  // the number format's code
  bool bold = false;
};

struct Sheet {
  std::vector<std::vector<SheetCell>> rows;
  int frozenRows = 0;
  std::vector<double> widths;  // by column, from the first
};

inline std::string ZipMember(const std::filesystem::path& zip, const std::string& member) {
  return RunCommand("unzip -p " + Quote(zip.string()) + " " + Quote(member) + " 2>/dev/null");
}

// An XML text as the characters it stands for (the _xHHHH_ of a control
// character is left as written).
inline std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

// Each cell style of styles.xml as its number format and boldness.
inline std::vector<SheetCell> CellStyles(const std::string& styles) {
  std::map<std::string, std::string> formats{{"0", "General"}};
  const std::regex numFmt(R"re(<numFmt numFmtId="(\d+)" formatCode="([^"]*)"/>)re");
  for (std::sregex_iterator m(styles.begin(), styles.end(), numFmt), end; m != end; ++m) {
    formats[(*m)[1]] = Unescaped((*m)[2]);
  }
  std::vector<bool> boldFonts;
  const std::regex font(R"re(<font>(.*?)</font>)re");
  for (std::sregex_iterator m(styles.begin(), styles.end(), font), end; m != end; ++m) {
    boldFonts.push_back((*m)[1].str().find("<b/>") != std::string::npos);
  }
  std::vector<SheetCell> xfs;
  const std::size_t from = styles.find("<cellXfs");
  const std::string cellXfs = styles.substr(from, styles.find("</cellXfs>", from) - from);
  const std::regex xf(R"re(<xf numFmtId="(\d+)" fontId="(\d+)")re");
  for (std::sregex_iterator m(cellXfs.begin(), cellXfs.end(), xf), end; m != end; ++m) {
    SheetCell style;
    style.format = formats.count((*m)[1]) ? formats[(*m)[1]] : "builtin " + (*m)[1].str();
    style.bold = boldFonts.at(std::stoul((*m)[2]));
    xfs.push_back(style);
  }
  return xfs;
}

// Sheet n (1 = the first) of the workbook.
inline Sheet ReadSheet(const std::filesystem::path& zip, int n) {
  const std::vector<SheetCell> styles = CellStyles(ZipMember(zip, "xl/styles.xml"));
  const std::string xml = ZipMember(zip, "xl/worksheets/sheet" + std::to_string(n) + ".xml");
  Sheet sheet;
  std::smatch pane;
  if (std::regex_search(xml, pane, std::regex(R"re(<pane ySplit="(\d+)"[^>]*state="frozen")re"))) {
    sheet.frozenRows = std::stoi(pane[1]);
  }
  const std::regex col(R"re(<col min="(\d+)" max="\d+" width="([0-9.]+)")re");
  for (std::sregex_iterator m(xml.begin(), xml.end(), col), end; m != end; ++m) {
    sheet.widths.resize(std::stoul((*m)[1]), 0);
    sheet.widths.back() = std::stod((*m)[2]);
  }
  const std::regex row(R"re(<row r="\d+"[^>]*>(.*?)</row>)re");
  const std::regex cell(
      R"re(<c r="([A-Z]+)\d+"(?: s="(\d+)")?(?: t="\w+")?(?:/>|>(?:<is><t[^>]*>(.*?)</t></is>|<v>(.*?)</v>)</c>))re");
  for (std::sregex_iterator r(xml.begin(), xml.end(), row), end; r != end; ++r) {
    const std::string cells = (*r)[1];
    sheet.rows.emplace_back();
    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
      // The cell's column from its letters: a cell left blank is not written.
      std::size_t column = 0;
      for (const char letter : (*c)[1].str()) column = column * 26 + (letter - 'A' + 1);
      SheetCell shown = (*c)[2].matched ? styles.at(std::stoul((*c)[2])) : SheetCell{};
      shown.number = (*c)[4].matched;
      shown.text = Unescaped(shown.number ? (*c)[4] : (*c)[3]);
      if (sheet.rows.back().size() < column) sheet.rows.back().resize(column);
      sheet.rows.back()[column - 1] = shown;
    }
  }
  return sheet;
}

// The CSV of the export as rows of fields (quoted fields unquoted).
inline std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      fields.push_back(field);
      rows.push_back(fields);
      fields.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return rows;
}

}  // namespace ft::test
