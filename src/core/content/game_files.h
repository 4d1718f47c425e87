#pragma once
// Every file the game reads from its game folder, with the format and the
// size the screens rely on. The screens name their files through these
// constants and the content generator writes exactly this list, so the two
// never disagree. Paths are relative to GameFolder, with '\' between the
// components, and every folder has one spelling (the game's path resolver
// matches without regard to case, so "\SLI\il\" finds "\SLI\IL\").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantor::game_files {

enum class FileFormat {
  Bmp,     // 24-bit uncompressed bitmap
  Jpeg,    // JPEG data, also under a ".bin" name
  Gif,     // the quick-help pages
  Wave,    // 16-bit PCM, mono
  Html,    // help pages for the browser
  Script,  // an executable shell script
};

// How the screens leave out the background of a picture.
enum class Key {
  None,        // drawn opaque
  BottomLeft,  // "transparent": the colour of the bottom-left pixel
  White,       // transparent colour RGB(255, 255, 255)
  Fuchsia,     // masked image list, mask colour RGB(255, 0, 255)
};

// The cells of a sheet that an image list is cut from, row by row, left to
// right: cell (i, j) at (pitchX * i, pitchY * j).
struct SheetCells {
  int width = 0;
  int height = 0;
  int columns = 0;
  int rows = 0;
  int pitchX = 0;
  int pitchY = 0;
  int count = 0;
};

struct GameFile {
  std::string_view path;
  FileFormat format = FileFormat::Bmp;
  int width = 0;  // pictures only
  int height = 0;
  Key key = Key::None;
  SheetCells cells{};  // sheets only

  constexpr bool IsSheet() const { return cells.count > 0; }
};

// A sheet is the grid of its cells with a one-pixel gutter after each.
constexpr GameFile Sheet(std::string_view path, SheetCells cells, Key key = Key::None) {
  const int height = cells.pitchY > 0 ? cells.pitchY * cells.rows : cells.height;
  return {path, FileFormat::Bmp, cells.pitchX * cells.columns, height, key, cells};
}
constexpr GameFile Bmp(std::string_view path, int width, int height, Key key = Key::None) {
  return {path, FileFormat::Bmp, width, height, key, {}};
}
constexpr GameFile Jpeg(std::string_view path, int width, int height) {
  return {path, FileFormat::Jpeg, width, height, Key::None, {}};
}
constexpr GameFile Gif(std::string_view path) { return {path, FileFormat::Gif, 700, 525, Key::None, {}}; }
constexpr GameFile Wave(std::string_view path) { return {path, FileFormat::Wave, 0, 0, Key::None, {}}; }
constexpr GameFile Html(std::string_view path) { return {path, FileFormat::Html, 0, 0, Key::None, {}}; }

// clang-format off

// Shared pictures and image-list sheets, loaded once at start.
//                                         path                        cell w, h, columns, rows, pitch x, y, count
inline constexpr GameFile kKindIconSheet      = Sheet("\\SLI\\IL\\MR_SYMBOL.BMP",  {28, 20,  5,  3, 29, 21,  15});
inline constexpr GameFile kExplosionSheet     = Sheet("\\SLI\\IL\\MR_BUM.BMP",     {42, 42,  6,  4, 43, 43,  24}, Key::White);
inline constexpr GameFile kLevelSheet         = Sheet("\\SLI\\IL\\MR_CIN.BMP",     {15, 31, 19,  2, 16, 32,  38});
inline constexpr GameFile kFlagSheet          = Sheet("\\SLI\\IL\\MR_ZAS.BMP",     {20, 13,  7, 17, 21, 14, 119});
inline constexpr GameFile kSmallFlagSheet     = Sheet("\\SLI\\IL\\MR_ZAS_m.BMP",   {10,  7,  7, 17, 11,  8, 119});
inline constexpr GameFile kArrowSheet         = Sheet("\\SLI\\IL\\MR_AROW.BMP",    {20, 20,  4,  1, 21,  0,   4});
inline constexpr GameFile kSmallBaseIconSheet = Sheet("\\SLI\\IL\\MR_BAZEml.BMP",  {12, 12,  3,  3, 13, 13,   9}, Key::Fuchsia);

// Speed-button glyphs: two states side by side, the button that can be
// pressed on the left, the disabled one on the right; the caption is in the
// picture.
inline constexpr GameFile kMarketButtonGlyph   = Bmp("\\SLI\\button\\ButMar.BMP",         72, 22);
inline constexpr GameFile kMapButtonGlyph      = Bmp("\\SLI\\button\\butMAP.BMP",         72, 22);
inline constexpr GameFile kObjectsButtonGlyph  = Bmp("\\SLI\\button\\sbtBAZEpregled.BMP", 72, 22);
inline constexpr GameFile kBriefingButtonGlyph = Bmp("\\SLI\\button\\sbtMission.BMP",     72, 22);
inline constexpr GameFile kStatsButtonGlyph    = Bmp("\\SLI\\button\\sbtStats.BMP",       72, 22);
inline constexpr GameFile kGameMenuButtonGlyph = Bmp("\\SLI\\button\\sbtGame.BMP",        72, 22);
inline constexpr GameFile kFashionShowGlyph    = Bmp("\\SLI\\button\\sbtFashionShow.BMP", 170, 22);
inline constexpr GameFile kBrandCampaignGlyph  = Bmp("\\SLI\\button\\sbtMarketCamp.BMP",  170, 22);
inline constexpr GameFile kFashionOscarGlyph   = Bmp("\\SLI\\button\\sbtfOSCAR.BMP",      170, 22);
inline constexpr GameFile kEndDayGlyph         = Bmp("\\SLI\\button\\sbtEndDay.BMP",      170, 22);

// Catalogue pictures: CataloguePicturePath(folder, code), each this size, and
// the picture shown for a row whose file is missing.
inline constexpr std::string_view kCataloguePictureFolder = "\\SLI\\ROB\\";
inline constexpr int kCataloguePictureSide = 100;
inline constexpr GameFile kBlankPicture = Jpeg("\\SLI\\ROB\\BLANK.bin", 100, 100);

// Status panel, time panel and money pictures.
inline constexpr GameFile kStatusPanelFrame  = Bmp("\\SLI\\SCR\\LABEL\\RAMme.BMP",     200, 152, Key::BottomLeft);
inline constexpr GameFile kTimePanel         = Bmp("\\SLI\\SCR\\TRAM.bmp",              84,  44);
inline constexpr GameFile kTimePanelAsap     = Bmp("\\SLI\\SCR\\TRAMasap.bmp",          84,  44);
inline constexpr GameFile kProfitGoalPicture = Jpeg("\\SLI\\SCR\\LOV\\dol5000.JPG",    100,  60);
inline constexpr GameFile kProfitCardPicture = Bmp("\\SLI\\SCR\\LOV\\DOL68.BMP",        66,  25);
inline constexpr GameFile kGreenDollar       = Bmp("\\SLI\\SCR\\LOV\\GREENdolarM.BMP",  34,  16);
inline constexpr GameFile kRedDollar         = Bmp("\\SLI\\SCR\\LOV\\REDdolarM.BMP",    34,  16);
inline constexpr GameFile kCashPicture       = Bmp("\\SLI\\SCR\\LOV\\greenDolar.BMP",   40,  20);

// World map and market.
inline constexpr GameFile kEscortStripLabel     = Bmp("\\SLI\\SCR\\LABEL\\labESC.BMP",   600,  50, Key::White);
inline constexpr GameFile kSidePanelFrame       = Bmp("\\SLI\\SCR\\LABEL\\lamV2L.BMP",   200, 600, Key::White);
inline constexpr GameFile kMarketGridBackground = Bmp("\\SLI\\SCR\\vr_buyWindow.bmp",    446, 233);
inline constexpr GameFile kMarketBackground     = Jpeg("\\SLI\\SCR\\FULL\\screenWhite.JPG", 800, 600);
inline constexpr GameFile kObjectsBackground    = Jpeg("\\SLI\\SCR\\FULL\\skrinCrni.JPG",   800, 600);

// The map of a view: MapPicturePath(view), 1..7 a continent, 10 the world.
inline constexpr GameFile kMapEurope       = Bmp("\\SLI\\SCR\\K1.BMP",  600, 552);
inline constexpr GameFile kMapNorthAmerica = Bmp("\\SLI\\SCR\\K2.BMP",  600, 552);
inline constexpr GameFile kMapSouthAmerica = Bmp("\\SLI\\SCR\\K3.BMP",  600, 552);
inline constexpr GameFile kMapMiddleEast   = Bmp("\\SLI\\SCR\\K4.BMP",  600, 552);
inline constexpr GameFile kMapAsia         = Bmp("\\SLI\\SCR\\K5.BMP",  600, 552);
inline constexpr GameFile kMapAfrica       = Bmp("\\SLI\\SCR\\K6.BMP",  600, 552);
inline constexpr GameFile kMapRussia       = Bmp("\\SLI\\SCR\\K7.BMP",  600, 552);
inline constexpr GameFile kMapWorld        = Bmp("\\SLI\\SCR\\K10.BMP", 600, 552);

// Dialog backgrounds: the message box, the owned-item dialog and the
// announcement by contest kind (DialogBackgroundPath).
inline constexpr GameFile kMessageBoxBackground  = Jpeg("\\SLI\\SCR\\POR\\PORraz.JPG",    364, 217);
inline constexpr GameFile kCityDialogBackground  = Jpeg("\\SLI\\SCR\\POR\\porCITY.JPG",   360, 240);
inline constexpr GameFile kFashionDialogBackground  = Jpeg("\\SLI\\SCR\\POR\\porFASmar.JPG", 356, 240);
inline constexpr GameFile kBrandDialogBackground    = Jpeg("\\SLI\\SCR\\POR\\porFAS.JPG",    356, 240);
inline constexpr GameFile kBusinessDialogBackground = Jpeg("\\SLI\\SCR\\POR\\porFASrow.JPG", 356, 240);

// Travel: the route form, the flight form and its jet sprites
// (FlightSpritePath(q, r), q jets and r other planes, each 0..5).
inline constexpr GameFile kRouteBackground  = Jpeg("\\SLI\\SCR\\FULL\\NEBO1.JPG", 292, 288);
inline constexpr GameFile kFlightBackground = Jpeg("\\SLI\\SCR\\NEBO.jpg",        451, 285);
inline constexpr int kFlightSpriteWidth = 110;
inline constexpr int kFlightSpriteHeight = 140;
#define VANTOR_SPRITE(q, r) Bmp("\\SLI\\SCR\\LET\\AV" #q #r ".BMP", kFlightSpriteWidth, kFlightSpriteHeight, Key::BottomLeft)
inline constexpr GameFile kFlightSprites[] = {
    VANTOR_SPRITE(0, 0), VANTOR_SPRITE(0, 1), VANTOR_SPRITE(0, 2), VANTOR_SPRITE(0, 3), VANTOR_SPRITE(0, 4), VANTOR_SPRITE(0, 5),
    VANTOR_SPRITE(1, 0), VANTOR_SPRITE(1, 1), VANTOR_SPRITE(1, 2), VANTOR_SPRITE(1, 3), VANTOR_SPRITE(1, 4), VANTOR_SPRITE(1, 5),
    VANTOR_SPRITE(2, 0), VANTOR_SPRITE(2, 1), VANTOR_SPRITE(2, 2), VANTOR_SPRITE(2, 3), VANTOR_SPRITE(2, 4), VANTOR_SPRITE(2, 5),
    VANTOR_SPRITE(3, 0), VANTOR_SPRITE(3, 1), VANTOR_SPRITE(3, 2), VANTOR_SPRITE(3, 3), VANTOR_SPRITE(3, 4), VANTOR_SPRITE(3, 5),
    VANTOR_SPRITE(4, 0), VANTOR_SPRITE(4, 1), VANTOR_SPRITE(4, 2), VANTOR_SPRITE(4, 3), VANTOR_SPRITE(4, 4), VANTOR_SPRITE(4, 5),
    VANTOR_SPRITE(5, 0), VANTOR_SPRITE(5, 1), VANTOR_SPRITE(5, 2), VANTOR_SPRITE(5, 3), VANTOR_SPRITE(5, 4), VANTOR_SPRITE(5, 5),
};
#undef VANTOR_SPRITE

// Full-screen backgrounds.
inline constexpr GameFile kMenuBackground      = Bmp("\\SLI\\SCR\\FULL\\menu.bmp",         800, 600);
inline constexpr GameFile kGradientBlue        = Jpeg("\\SLI\\SCR\\FULL\\GRAD2.JPG",       800, 600);
inline constexpr GameFile kGradientGold        = Jpeg("\\SLI\\SCR\\FULL\\grad3.JPG",       800, 600);
inline constexpr GameFile kMissionListBackground  = Jpeg("\\SLI\\SCR\\FULL\\grad4.JPG",    800, 600);
inline constexpr GameFile kCampaignListBackground = Jpeg("\\SLI\\SCR\\FULL\\CAMPfull.JPG", 800, 600);
inline constexpr GameFile kBriefingBackground  = Jpeg("\\SLI\\SCR\\FULL\\MISSION.JPG",     800, 600);
inline constexpr GameFile kCampaignBackground  = Jpeg("\\SLI\\SCR\\FULL\\CAMP2BLEND.JPG",  700, 500);

// The combat screen (CombatBackgroundPath by contest kind).
inline constexpr GameFile kCombatCityBackground = Jpeg("\\SLI\\SCR\\FULL\\city4ads.JPG", 800, 600);
inline constexpr GameFile kCombatSkyBackground  = Jpeg("\\SLI\\SCR\\FULL\\skyADS.JPG",   800, 600);
inline constexpr GameFile kCombatFieldPicture   = Jpeg("\\SLI\\SCR\\POZADINA.JPG",       800, 600);
inline constexpr GameFile kDeployFrame          = Bmp("\\SLI\\SCR\\ramComDep.BMP",       452, 152, Key::White);
inline constexpr GameFile kCombatInfoPanel      = Jpeg("\\SLI\\SCR\\COMram.JPG",         234, 103);
inline constexpr GameFile kTurnLabelFrame       = Bmp("\\SLI\\SCR\\BAZ\\BZlabH.BMP",      83, 116, Key::White);

// Main menu, its logo and the intro slides (IntroSlidePath(1..4)).
inline constexpr GameFile kMenuLogo   = Bmp("\\SLI\\SCR\\LABEL\\LOGO.BMP", 196, 130, Key::BottomLeft);
inline constexpr GameFile kIntroSlides[] = {
    Jpeg("\\SLI\\SCR\\UVO\\UV1.JPG", 600, 450), Jpeg("\\SLI\\SCR\\UVO\\UV2.JPG", 600, 450),
    Jpeg("\\SLI\\SCR\\UVO\\UV3.JPG", 600, 450), Jpeg("\\SLI\\SCR\\UVO\\UV4.JPG", 600, 450),
};

// Character choice frames.
inline constexpr GameFile kCharacterLamp        = Bmp("\\SLI\\SCR\\LABEL\\igrLAM1.BMP", 120,  30, Key::BottomLeft);
inline constexpr GameFile kCharacterStripFrame  = Bmp("\\SLI\\SCR\\ramIGR2.bmp",        740, 160, Key::White);
inline constexpr GameFile kCharacterNamePanel   = Bmp("\\SLI\\SCR\\LABEL\\igrLAM2.BMP", 441, 203);
inline constexpr GameFile kCharacterCardFrame   = Bmp("\\SLI\\SCR\\LABEL\\RAMigr.BMP",  359, 203, Key::BottomLeft);

// The escort and base screens.
inline constexpr GameFile kEscortDetailBow   = Bmp("\\SLI\\SCR\\LABEL\\LUK.BMP",      376, 260, Key::White);
inline constexpr GameFile kEscortDetailBox   = Bmp("\\SLI\\SCR\\LABEL\\PRbox.BMP",    120, 200, Key::White);
inline constexpr GameFile kEscortRightLamp   = Bmp("\\SLI\\SCR\\LABEL\\PRlamD.BMP",    14, 530, Key::White);
inline constexpr GameFile kEscortLeftLamp    = Bmp("\\SLI\\SCR\\LABEL\\PRlamL.BMP",    14, 530, Key::White);
inline constexpr GameFile kEscortTopLamp     = Bmp("\\SLI\\SCR\\LABEL\\lamH1.BMP",    376,  14, Key::White);
inline constexpr GameFile kBaseBackground    = Jpeg("\\SLI\\SCR\\BAZA1.JPG",          800, 600);
inline constexpr GameFile kBaseLeftFrame     = Bmp("\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP",   300, 415, Key::White);
inline constexpr GameFile kBaseRightFrame    = Bmp("\\SLI\\SCR\\BAZ\\BZrmRGT.BMP",    300, 415, Key::White);
inline constexpr GameFile kBaseTransferFrame = Bmp("\\SLI\\SCR\\BAZ\\bzTRAN.BMP",     190, 415, Key::White);

// Quick help pages by page number 1..5 (QuickHelpPath) and the help pages.
inline constexpr GameFile kQuickHelpMap   = Gif("\\HELP\\QHELPmap.gif");
inline constexpr GameFile kQuickHelpCombat = Gif("\\HELP\\QHELPcom.gif");
inline constexpr GameFile kQuickHelpMarket = Gif("\\HELP\\QHELPbuy.gif");
inline constexpr GameFile kQuickHelpStats = Gif("\\HELP\\QHELPstats.gif");
inline constexpr GameFile kQuickHelpBase  = Gif("\\HELP\\QHELPbase.gif");
inline constexpr GameFile kHelpPage   = Html("\\HELP\\help.htm");
inline constexpr GameFile kSubmitPage = Html("\\HELP\\submit.htm");

// Sounds, played as kSoundFolder + the file's name.
inline constexpr std::string_view kSoundFolder = "\\EFF\\";
inline constexpr GameFile kClickSound       = Wave("\\EFF\\1CLICK.wav");
inline constexpr GameFile kVoiceFasSX1      = Wave("\\EFF\\fasSX1-09.wav");
inline constexpr GameFile kVoiceFasSX2      = Wave("\\EFF\\fasSX2-85.wav");
inline constexpr GameFile kVoiceFasAH1      = Wave("\\EFF\\fasAH1-08.wav");
inline constexpr GameFile kVoiceFasAH2      = Wave("\\EFF\\fasAH2-07.wav");
inline constexpr GameFile kVoiceFasAH3      = Wave("\\EFF\\fasAH3-07.wav");
inline constexpr GameFile kVoiceFasHe       = Wave("\\EFF\\FAShe-05.wav");
inline constexpr GameFile kVoiceFasWow      = Wave("\\EFF\\FASWOW-075.wav");
inline constexpr GameFile kVoiceBrandLala   = Wave("\\EFF\\BRANDlala-08.wav");
inline constexpr GameFile kVoiceBrandDono   = Wave("\\EFF\\BRANDdono-07.wav");
inline constexpr GameFile kVoiceBrandYea    = Wave("\\EFF\\BRANDyea-06.wav");
inline constexpr GameFile kVoiceBrandMm     = Wave("\\EFF\\BRANDmm-08.wav");
inline constexpr GameFile kVoiceBrandWow    = Wave("\\EFF\\brandWOW-06.wav");
inline constexpr GameFile kVoiceBusBusy     = Wave("\\EFF\\BUSbusy-08.wav");
inline constexpr GameFile kVoiceBusNo       = Wave("\\EFF\\BUSno-06.wav");
inline constexpr GameFile kVoiceBusWhat     = Wave("\\EFF\\BUSwhat-04.wav");
inline constexpr GameFile kVoiceBusThink    = Wave("\\EFF\\BUSthink-08.wav");

// The screen-mode script the start-up runs with " /w800 /h600 /b<bits>".
inline constexpr GameFile kScreenModeScript{"\\BIN\\AUT\\vantor.bat", FileFormat::Script, 0, 0, Key::None, {}};

// Folders the game writes into: saved games, score tables and the name file.
inline constexpr std::string_view kSaveFolder = "\\SAVE";
inline constexpr std::string_view kRecordFolder = "\\BIN\\BAZ";

// clang-format on

// Every file above (the catalogue pictures come from the catalogue as built).
std::span<const GameFile> AllGameFiles();

// "\SLI\ROB\" + folder + "\" + code + ".bin".
std::string CataloguePicturePath(std::string_view folder, std::string_view code);
// "\SLI\SCR\K" + view + ".BMP".
std::string MapPicturePath(std::uint8_t view);
// "\SLI\SCR\LET\" + "AV" + q + r + ".BMP", the name cut to 10 characters.
std::string FlightSpritePath(int jets, int otherPlanes);
// "\SLI\SCR\UVO\UV" + slide + ".JPG".
std::string IntroSlidePath(int slide);
// The announcement's background by contest kind: 2 fashion, 4 brand, 5 business, else the city.
const GameFile& DialogBackground(int combatKind);
// The combat screen's background by contest kind: 2 the city, 4 the gold gradient, else the sky.
const GameFile& CombatBackground(int combatKind);
// The quick-help page 1..5, nullptr for any other page.
const GameFile* QuickHelpPage(int page);

// The part after the last '\': what the sound player appends to kSoundFolder.
constexpr std::string_view FileName(const GameFile& file) {
  const auto at = file.path.rfind('\\');
  return at == std::string_view::npos ? file.path : file.path.substr(at + 1);
}

}  // namespace vantor::game_files
