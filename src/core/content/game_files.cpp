/*
 * Gathers the game's known files into one list and answers which picture belongs to a given
 * situation. The list is joined at compile time from the single files, the flight sprites and the
 * intro slides. The path functions build a name from numbers or codes without looking at the disk,
 * and the background and help functions choose among the named constants, so what they return
 * outlives the call.
 */
#include "core/content/game_files.h"

#include <array>

namespace vantor::game_files {
namespace {

constexpr GameFile kSingleFiles[] = {
    kKindIconSheet,
    kExplosionSheet,
    kLevelSheet,
    kFlagSheet,
    kSmallFlagSheet,
    kArrowSheet,
    kSmallBaseIconSheet,
    kMarketButtonGlyph,
    kMapButtonGlyph,
    kObjectsButtonGlyph,
    kBriefingButtonGlyph,
    kStatsButtonGlyph,
    kGameMenuButtonGlyph,
    kFashionShowGlyph,
    kBrandCampaignGlyph,
    kFashionOscarGlyph,
    kEndDayGlyph,
    kBlankPicture,
    kStatusPanelFrame,
    kTimePanel,
    kTimePanelAsap,
    kProfitGoalPicture,
    kProfitCardPicture,
    kGreenDollar,
    kRedDollar,
    kCashPicture,
    kEscortStripLabel,
    kSidePanelFrame,
    kMarketGridBackground,
    kMarketBackground,
    kObjectsBackground,
    kMapEurope,
    kMapNorthAmerica,
    kMapSouthAmerica,
    kMapMiddleEast,
    kMapAsia,
    kMapAfrica,
    kMapRussia,
    kMapWorld,
    kMessageBoxBackground,
    kCityDialogBackground,
    kFashionDialogBackground,
    kBrandDialogBackground,
    kBusinessDialogBackground,
    kRouteBackground,
    kFlightBackground,
    kMenuBackground,
    kGradientBlue,
    kGradientGold,
    kMissionListBackground,
    kCampaignListBackground,
    kBriefingBackground,
    kCampaignBackground,
    kCombatCityBackground,
    kCombatSkyBackground,
    kCombatFieldPicture,
    kDeployFrame,
    kCombatInfoPanel,
    kTurnLabelFrame,
    kMenuLogo,
    kCharacterLamp,
    kCharacterStripFrame,
    kCharacterNamePanel,
    kCharacterCardFrame,
    kEscortDetailBow,
    kEscortDetailBox,
    kEscortRightLamp,
    kEscortLeftLamp,
    kEscortTopLamp,
    kBaseBackground,
    kBaseLeftFrame,
    kBaseRightFrame,
    kBaseTransferFrame,
    kQuickHelpMap,
    kQuickHelpCombat,
    kQuickHelpMarket,
    kQuickHelpStats,
    kQuickHelpBase,
    kHelpPage,
    kSubmitPage,
    kClickSound,
    kVoiceFasSX1,
    kVoiceFasSX2,
    kVoiceFasAH1,
    kVoiceFasAH2,
    kVoiceFasAH3,
    kVoiceFasHe,
    kVoiceFasWow,
    kVoiceBrandLala,
    kVoiceBrandDono,
    kVoiceBrandYea,
    kVoiceBrandMm,
    kVoiceBrandWow,
    kVoiceBusBusy,
    kVoiceBusNo,
    kVoiceBusWhat,
    kVoiceBusThink,
    kScreenModeScript,
};

constexpr std::size_t kSingleCount = std::size(kSingleFiles);
constexpr std::size_t kSpriteCount = std::size(kFlightSprites);
constexpr std::size_t kSlideCount = std::size(kIntroSlides);

// The array size is the sum of the three counts, and at runs on through the three loops, so the
// groups follow each other without gaps. A longer group needs no change here; a new group needs
// both its count in the size and a loop of its own. A loop too many for the size would fail to
// compile.
constexpr auto kAllFiles = [] {
  std::array<GameFile, kSingleCount + kSpriteCount + kSlideCount> all{};
  std::size_t at = 0;
  for (const GameFile& file : kSingleFiles) all[at++] = file;
  for (const GameFile& file : kFlightSprites) all[at++] = file;
  for (const GameFile& file : kIntroSlides) all[at++] = file;
  return all;
}();

}  // namespace

std::span<const GameFile> AllGameFiles() { return kAllFiles; }

std::string CataloguePicturePath(std::string_view folder, std::string_view code) {
  std::string path(kCataloguePictureFolder);
  // Nothing is put between the base folder and the catalogue folder, and letter case is kept.
  // Folder "9a" and code "bdi01" add "9a\bdi01.bin" to the base.
  path.append(folder).append("\\").append(code).append(".bin");
  return path;
}

// The view is promoted to an int, so 3 is written as the digit in K3.BMP and not as a character
// code.
std::string MapPicturePath(std::uint8_t view) { return "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"; }

std::string FlightSpritePath(int jets, int otherPlanes) {
  // Ten characters hold "AV", up to four digits and ".BMP": 2 jets and 1 other plane give
  // AV21.BMP, and 12 and 10 give AV1210.BMP, just at the limit.
  const std::string name = ("AV" + std::to_string(jets) + std::to_string(otherPlanes) + ".BMP").substr(0, 10);
  return "\\SLI\\SCR\\LET\\" + name;
}

std::string IntroSlidePath(int slide) { return "\\SLI\\SCR\\UVO\\UV" + std::to_string(slide) + ".JPG"; }

const GameFile& DialogBackground(int combatKind) {
  switch (combatKind) {
    case 2:
      return kFashionDialogBackground;
    case 4:
      return kBrandDialogBackground;
    case 5:
      return kBusinessDialogBackground;
    // Any other kind, 0 included, gets the city picture, so the caller always has a valid
    // reference.
    default:
      return kCityDialogBackground;
  }
}

const GameFile& CombatBackground(int combatKind) {
  switch (combatKind) {
    case 2:
      return kCombatCityBackground;
    case 4:
      return kGradientGold;
    // Kind 5 has no case of its own and shares the sky picture with unknown kinds.
    default:
      return kCombatSkyBackground;
  }
}

const GameFile* QuickHelpPage(int page) {
  static constexpr const GameFile* kPages[] = {&kQuickHelpMap, &kQuickHelpCombat, &kQuickHelpMarket, &kQuickHelpStats,
                                               &kQuickHelpBase};
  // Pages count from 1, so page 1 is index 0; 0 and 6 give nullptr, which the caller must test. A
  // sixth page needs both a table entry and a higher limit.
  return page >= 1 && page <= 5 ? kPages[page - 1] : nullptr;
}

}  // namespace vantor::game_files
