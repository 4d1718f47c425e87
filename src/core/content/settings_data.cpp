#include "core/content/settings_data.h"

#include "core/state/game_state.h"

namespace vantor {

void FillSettings() {
  using namespace colours;
  struct StyleRow {
    const char* economyName;
    Colour economyColour;
    Colour economyFont;
    const char* brandName;
    Colour brandColour;
    Colour brandFont;
  };
  // level: economy name, colour, font; brand name, colour, font
  static constexpr StyleRow kLevels[] = {
      {"very poor", Rgb(65, 65, 65), kRed, "none", Rgb(236, 37, 15), kBlack},
      {"poor", Rgb(105, 105, 105), kRed, "poor", Rgb(255, 95, 17), kBlack},
      {"average", Rgb(147, 147, 147), kLime, "neutral", Rgb(240, 224, 23), kBlack},
      {"good", Rgb(188, 188, 188), kLime, "good", Rgb(0, 223, 0), kBlack},
      {"rich", Rgb(224, 224, 224), kNavy, "the best", Rgb(0, 170, 0), kYellow},
  };
  for (int level = 1; level <= 5; ++level) {
    const StyleRow& row = kLevels[level - 1];
    Settings.EconomyLevels[level] = {row.economyName, row.economyColour, row.economyFont};
    Settings.BrandLevels[level] = {row.brandName, row.brandColour, row.brandFont};
  }

  // kind: background, font, second font
  static constexpr KindColourSet kKindColours[] = {
      {kYellow, kNavy, kBlack},
      {kFuchsia, kBlack, kYellow},
      {kAqua, kNavy, kYellow},
      {Rgb(179, 255, 179), Rgb(0, 70, 0), kRed},
      {kBlue, kYellow, kGrey},
      {Rgb(179, 255, 179), Rgb(0, 70, 0), kRed},
      {Rgb(22, 30, 126), kYellow, kGrey},
      {kBlue, kYellow, kGrey},
  };
  for (int kind = 1; kind <= 8; ++kind) Settings.KindColours[kind] = kKindColours[kind - 1];

  for (auto& label : Settings.KindLabels) label.clear();
  Settings.KindLabels[6] = "Brand";
  Settings.KindLabels[7] = "Production";
  Settings.KindLabels[8] = "Sales";
}

}  // namespace vantor
