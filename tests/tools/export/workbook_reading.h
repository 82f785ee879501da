#pragma once
// A workbook read back for the tests: each sheet's cells with their texts
// or numbers, their number formats and whether they are bold, the frozen
// rows and the column widths, from the XML in the zip (unzip -p); and the
// CSV of the export as rows of fields to compare them with.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/tmux.h"

namespace ft::test {

inline bool UnzipAvailable() { return std::system("command -v unzip >/dev/null 2>&1") == 0; }

struct SheetCell {
  std::string text;                // the text, or the number as written
  bool number = false;             // a number, not a text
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

// The value of the attribute in an element's text; empty when it has none.
inline std::string Attribute(std::string_view element, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = element.substr(0, element.find('>')).find(key);
  if (at == std::string_view::npos) return "";
  const std::size_t from = at + key.size();
  return Unescaped(std::string(element.substr(from, element.find('"', from) - from)));
}

// Each element of that name in the XML, as its whole text ("<c ...>...</c>"
// or "<col .../>"); an element of another name that begins the same
// ("<cols>") is not one of them, nor is one nested in one of them.
inline std::vector<std::string_view> Elements(std::string_view xml, std::string_view name) {
  std::vector<std::string_view> found;
  const std::string open = "<" + std::string(name);
  const std::string close = "</" + std::string(name) + ">";
  for (std::size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at)) {
    const char next = xml[at + open.size()];
    const std::size_t tagEnd = xml.find('>', at);
    if (next != ' ' && next != '>' && next != '/') {
      at = tagEnd;
    } else if (xml[tagEnd - 1] == '/') {
      found.push_back(xml.substr(at, tagEnd + 1 - at));
      at = tagEnd;
    } else {
      const std::size_t end = xml.find(close, tagEnd) + close.size();
      found.push_back(xml.substr(at, end - at));
      at = end;
    }
  }
  return found;
}

// What stands inside the first element of that name in the XML; none when
// there is none.
inline std::optional<std::string> Inside(std::string_view xml, std::string_view name) {
  const std::vector<std::string_view> elements = Elements(xml, name);
  if (elements.empty()) return std::nullopt;
  const std::string_view element = elements.front();
  const std::size_t from = element.find('>') + 1;
  const std::size_t to = element.rfind('<');
  return to < from ? std::string() : Unescaped(std::string(element.substr(from, to - from)));
}

// Each cell style of styles.xml as its number format and boldness.
inline std::vector<SheetCell> CellStyles(const std::string& styles) {
  std::map<std::string, std::string> formats{{"0", "General"}};
  for (const std::string_view numFmt : Elements(styles, "numFmt")) {
    formats[Attribute(numFmt, "numFmtId")] = Attribute(numFmt, "formatCode");
  }
  std::vector<bool> boldFonts;
  for (const std::string_view font : Elements(styles, "font")) {
    boldFonts.push_back(font.find("<b/>") != std::string_view::npos);
  }
  std::vector<SheetCell> xfs;
  for (const std::string_view cellXfs : Elements(styles, "cellXfs")) {
    for (const std::string_view xf : Elements(cellXfs, "xf")) {
      SheetCell style;
      const std::string id = Attribute(xf, "numFmtId");
      style.format = formats.count(id) ? formats[id] : "builtin " + id;
      style.bold = boldFonts.at(std::stoul(Attribute(xf, "fontId")));
      xfs.push_back(style);
    }
  }
  return xfs;
}

// The cell of the sheet's XML, in its column (a cell left blank is not
// written).
inline void ReadCell(std::string_view c, const std::vector<SheetCell>& styles,
                     std::vector<SheetCell>& row) {
  std::size_t column = 0;
  for (const char letter : Attribute(c, "r")) {
    if (letter >= 'A' && letter <= 'Z')
      column = column * 26 + static_cast<std::size_t>(letter - 'A' + 1);
  }
  const std::string style = Attribute(c, "s");
  SheetCell cell = style.empty() ? SheetCell{} : styles.at(std::stoul(style));
  const std::optional<std::string> value = Inside(c, "v");
  cell.number = value.has_value();
  cell.text = value ? *value : Inside(c, "t").value_or("");
  if (row.size() < column) row.resize(column);
  row[column - 1] = cell;
}

// Sheet n (1 = the first) of the workbook.
inline Sheet ReadSheet(const std::filesystem::path& zip, int n) {
  const std::vector<SheetCell> styles = CellStyles(ZipMember(zip, "xl/styles.xml"));
  const std::string xml = ZipMember(zip, "xl/worksheets/sheet" + std::to_string(n) + ".xml");
  Sheet sheet;
  for (const std::string_view pane : Elements(xml, "pane")) {
    if (Attribute(pane, "state") == "frozen")
      sheet.frozenRows = std::stoi(Attribute(pane, "ySplit"));
  }
  for (const std::string_view col : Elements(xml, "col")) {
    sheet.widths.resize(std::stoul(Attribute(col, "min")), 0);
    sheet.widths.back() = std::stod(Attribute(col, "width"));
  }
  for (const std::string_view row : Elements(xml, "row")) {
    sheet.rows.emplace_back();
    for (const std::string_view c : Elements(row, "c")) ReadCell(c, styles, sheet.rows.back());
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
