#include "printer/pdf_resources.h"

#include <optional>

#include "storage/fault.h"
#include "storage/input_file.h"

namespace ft {

namespace {

// Larger than any font or profile of a package: a file past it is no font.
constexpr std::int64_t LargestResource = 32 * 1024 * 1024;

// The bytes of the first place whose file can be read, and its file; the
// file empty when none can.
std::filesystem::path ReadFirst(const std::vector<ResourcePlace>& places, std::string& bytes) {
  for (const ResourcePlace& place : places) {
    try {
      std::optional<InputFile> in = InputFile::Open(place.file, Opening::AsNamed);
      if (!in || in->Length() > LargestResource) continue;
      in->ReadAt(0, static_cast<std::size_t>(in->Length()), bytes);
      if (static_cast<std::int64_t>(bytes.size()) == in->Length()) return place.file;
    } catch (const FileFault&) {
    }
  }
  return {};
}

// "PDF: no font: install fonts-dejavu-core": short, for the message line.
std::string Missing(const char* what, const std::vector<ResourcePlace>& places) {
  return std::string("PDF: no ") + what + ": install " +
         (places.empty() ? "one" : places.front().package);
}

// The font's name from its file: "DejaVuSansMono.ttf" is "DejaVuSansMono";
// only letters, digits and hyphens, as a PDF name takes them plainly.
std::string FontName(const std::filesystem::path& file) {
  std::string name;
  for (char c : file.stem().string()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
      name += c;
    }
  }
  return name.empty() ? "Mono" : name;
}

}  // namespace

const std::vector<ResourcePlace>& FontPlaces() {
  static const std::vector<ResourcePlace> places = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "fonts-dejavu-core"},
      {"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", "fonts-liberation"},
      {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "fonts-liberation2"},
  };
  return places;
}

const std::vector<ResourcePlace>& ProfilePlaces() {
  static const std::vector<ResourcePlace> places = {
      {"/usr/share/color/icc/sRGB.icc", "icc-profiles-free"},
      {"/usr/share/color/icc/ghostscript/srgb.icc", "libgs-common"},
      {"/usr/share/color/icc/colord/sRGB.icc", "colord-data"},
  };
  return places;
}

std::string LoadPdfResources(const std::vector<ResourcePlace>& fonts,
                             const std::vector<ResourcePlace>& profiles, PdfResources& resources) {
  std::string bytes;
  const std::filesystem::path font = ReadFirst(fonts, bytes);
  if (font.empty()) return Missing("font", fonts);
  const std::string why = resources.font.Read(std::move(bytes));
  if (!why.empty()) return "PDF: the font " + font.filename().string() + " is damaged: " + why;
  resources.fontName = FontName(font);
  if (ReadFirst(profiles, resources.profile).empty()) return Missing("sRGB profile", profiles);
  // An ICC profile starts with its length, and "acsp" at 36.
  if (resources.profile.size() < 128 || resources.profile.compare(36, 4, "acsp") != 0) {
    return "PDF: the sRGB profile is damaged";
  }
  return "";
}

}  // namespace ft
