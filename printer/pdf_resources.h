#pragma once
// What every PDF printout embeds, read from the files of Debian packages
// where they are installed: the monospaced font of the text and the sRGB
// colour profile of the output intent, which an archive reader needs to
// show the file as it was made.
#include <filesystem>
#include <string>
#include <vector>

#include "printer/true_type.h"

namespace ft {

struct PdfResources {
  TrueTypeFont font;
  std::string fontName;  // as the PDF names it: "DejaVuSansMono"
  std::string profile;   // the ICC profile, as its file holds it
};

// The places a font and a profile are looked for, the first found taken,
// each with the Debian package that installs it.
struct ResourcePlace {
  std::filesystem::path file;
  const char* package;
};
const std::vector<ResourcePlace>& FontPlaces();
const std::vector<ResourcePlace>& ProfilePlaces();

// Reads the font and the profile from the first of their places that
// holds one. Why they cannot be had ("PDF: no font: install
// fonts-dejavu-core"), or empty when both were read.
std::string LoadPdfResources(const std::vector<ResourcePlace>& fonts,
                             const std::vector<ResourcePlace>& profiles, PdfResources& resources);

}  // namespace ft
