#include "platform/ui/fonts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vantor::platform {
namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kSmallSans = "DejaVu Sans Condensed";  // narrow, as the small labels need

struct FaceEntry {
  const char* key;  // lower case, no spaces
  const char* family;
};

// Every spelling the screens use, folded to lower case without spaces.
constexpr std::array kFaces{
    FaceEntry{"arial", kSans},          FaceEntry{"ariel", kSans},   FaceEntry{"mssansserif", kSans},
    FaceEntry{"timesnewroman", kSerif}, FaceEntry{"times", kSerif},  FaceEntry{"couriernew", kMono},
    FaceEntry{"curiernew", kMono},      FaceEntry{"courier", kMono}, FaceEntry{"smallfonts", kSmallSans},
    FaceEntry{"smallfont", kSmallSans},
};

std::string Fold(std::string_view face) {
  std::string key;
  for (const char c : face) {
    if (c == ' ') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace

std::string FamilyForFace(std::string_view face) {
  const std::string key = Fold(face);
  const auto* hit = std::find_if(kFaces.begin(), kFaces.end(), [&](const FaceEntry& e) { return key == e.key; });
  return hit == kFaces.end() ? kSans : hit->family;
}

int PixelsForPoints(int points) {
  // Rounded like the desktop's own point-to-pixel conversion; a third never
  // lies exactly halfway.
  const int pixels = (points * 4 + (points >= 0 ? 1 : -1)) / 3;
  return std::max(1, pixels);
}

QFont QtFont(const Font& font) {
  QFont qt(QString::fromStdString(FamilyForFace(font.name)));
  qt.setPixelSize(font.pixels > 0 ? font.pixels : PixelsForPoints(font.size));
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  qt.setUnderline(font.underline);
  qt.setKerning(false);
  qt.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias |
                                                        QFont::NoFontMerging | QFont::PreferMatch));
  qt.setHintingPreference(QFont::PreferFullHinting);
  return qt;
}

}  // namespace vantor::platform
