/*
 * Walks the file table and produces each entry by its format: pictures from a list of paint jobs,
 * sounds, web pages and a script from their own generators. Pictures are checked for size and key
 * colour before they are encoded and written. The catalogue's pictures follow in a second pass
 * over the RO rows, which must be filled by then. An error leaves as an exception and ends the
 * run, with the files written so far still in place.
 */
#include "game_folder.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "buttons_art.h"
#include "catalogue_art.h"
#include "core/content/game_files.h"
#include "core/state/game_state.h"
#include "file_writers.h"
#include "frames_art.h"
#include "help_content.h"
#include "screen_mode_script.h"
#include "screens_art.h"
#include "sheets_art.h"
#include "sounds.h"

namespace vantor::gamefolder {

using game_files::FileFormat;
using game_files::GameFile;
using game_files::Key;
namespace gf = game_files;

// Accepts both separators, so "\SLI\IL\MR_BUM.BMP" becomes the folder followed by SLI, IL and
// MR_BUM.BMP on any platform.
std::filesystem::path OnDisk(const std::filesystem::path& folder, std::string_view gamePath) {
  std::filesystem::path path = folder;
  std::size_t at = 0;
  while (at < gamePath.size()) {
    // When no separator is left, find_first_of answers npos and the minimum turns that into the
    // end of the text, so the last piece is taken too.
    const std::size_t end = std::min(gamePath.find_first_of("\\/", at), gamePath.size());
    // Pieces are empty at a leading or doubled separator and are skipped. Appending a path that
    // starts with a separator would replace `folder` instead of extending it.
    if (end > at) path /= std::string(gamePath.substr(at, end - at));
    at = end + 1;
  }
  return path;
}

namespace {

// Ties a table entry to its painter. The pointer does not own the entry, and nothing is drawn
// until `paint` is called.
struct PictureJob {
  const GameFile* file;
  std::function<Image()> paint;
};

std::vector<PictureJob> PictureJobs() {
  // Painters without parameters are stored directly; the others need a lambda that fixes their
  // arguments. WriteGameFolder throws for a picture entry without a job, so a new picture in the
  // table needs a line here.
  std::vector<PictureJob> jobs = {
      {&gf::kKindIconSheet, PaintKindIconSheet},
      {&gf::kExplosionSheet, PaintExplosionSheet},
      {&gf::kLevelSheet, PaintLevelSheet},
      {&gf::kFlagSheet, [] { return PaintFlagSheet(false); }},
      {&gf::kSmallFlagSheet, [] { return PaintFlagSheet(true); }},
      {&gf::kArrowSheet, PaintArrowSheet},
      {&gf::kSmallBaseIconSheet, PaintSmallBaseIconSheet},
      {&gf::kMarketButtonGlyph, [] { return PaintButtonGlyph(Glyph::Market); }},
      {&gf::kMapButtonGlyph, [] { return PaintButtonGlyph(Glyph::Map); }},
      {&gf::kObjectsButtonGlyph, [] { return PaintButtonGlyph(Glyph::Objects); }},
      {&gf::kBriefingButtonGlyph, [] { return PaintButtonGlyph(Glyph::Briefing); }},
      {&gf::kStatsButtonGlyph, [] { return PaintButtonGlyph(Glyph::Stats); }},
      {&gf::kGameMenuButtonGlyph, [] { return PaintButtonGlyph(Glyph::GameMenu); }},
      {&gf::kFashionShowGlyph, [] { return PaintButtonGlyph(Glyph::FashionShow); }},
      {&gf::kBrandCampaignGlyph, [] { return PaintButtonGlyph(Glyph::BrandCampaign); }},
      {&gf::kFashionOscarGlyph, [] { return PaintButtonGlyph(Glyph::FashionOscar); }},
      {&gf::kEndDayGlyph, [] { return PaintButtonGlyph(Glyph::EndDay); }},
      {&gf::kBlankPicture, PaintBlankPicture},
      {&gf::kStatusPanelFrame, PaintStatusFrame},
      {&gf::kTimePanel, [] { return PaintTimePanel(false); }},
      {&gf::kTimePanelAsap, [] { return PaintTimePanel(true); }},
      {&gf::kProfitGoalPicture, PaintProfitGoal},
      {&gf::kProfitCardPicture, PaintProfitCard},
      {&gf::kGreenDollar, [] { return PaintDollarIcon(true); }},
      {&gf::kRedDollar, [] { return PaintDollarIcon(false); }},
      {&gf::kCashPicture, PaintCashPicture},
      {&gf::kEscortStripLabel, PaintEscortLabel},
      {&gf::kSidePanelFrame, PaintSidePanelFrame},
      {&gf::kMarketGridBackground, PaintMarketGrid},
      {&gf::kMarketBackground, PaintMarketBackground},
      {&gf::kObjectsBackground, PaintObjectsBackground},
      {&gf::kMessageBoxBackground, [] { return PaintDialog(DialogTheme::Message, 364, 217); }},
      {&gf::kCityDialogBackground, [] { return PaintDialog(DialogTheme::City, 360, 240); }},
      {&gf::kFashionDialogBackground, [] { return PaintDialog(DialogTheme::Fashion, 356, 240); }},
      {&gf::kBrandDialogBackground, [] { return PaintDialog(DialogTheme::Brand, 356, 240); }},
      {&gf::kBusinessDialogBackground, [] { return PaintDialog(DialogTheme::Business, 356, 240); }},
      {&gf::kRouteBackground, PaintRouteSky},
      {&gf::kFlightBackground, PaintFlightSky},
      {&gf::kMenuBackground, PaintMenuBackground},
      {&gf::kGradientBlue, PaintGradientBlue},
      {&gf::kGradientGold, PaintGradientGold},
      {&gf::kMissionListBackground, PaintMissionList},
      {&gf::kCampaignListBackground, PaintCampaignList},
      {&gf::kBriefingBackground, PaintBriefing},
      {&gf::kCampaignBackground, PaintCampaignScreen},
      {&gf::kCombatCityBackground, PaintCombatCity},
      {&gf::kCombatSkyBackground, PaintCombatSky},
      {&gf::kCombatFieldPicture, PaintCombatField},
      {&gf::kDeployFrame, PaintDeployFrame},
      {&gf::kCombatInfoPanel, PaintCombatInfoPanel},
      {&gf::kTurnLabelFrame, PaintTurnLabelFrame},
      {&gf::kMenuLogo, PaintMenuLogo},
      {&gf::kCharacterLamp, PaintCharacterLamp},
      {&gf::kCharacterStripFrame, PaintCharacterStripFrame},
      {&gf::kCharacterNamePanel, PaintCharacterNamePanel},
      {&gf::kCharacterCardFrame, PaintCharacterCardFrame},
      {&gf::kEscortDetailBow, PaintEscortDetailBow},
      {&gf::kEscortDetailBox, PaintEscortDetailBox},
      {&gf::kEscortRightLamp, [] { return PaintLamp(14, 530); }},
      {&gf::kEscortLeftLamp, [] { return PaintLamp(14, 530); }},
      {&gf::kEscortTopLamp, [] { return PaintLamp(376, 14); }},
      {&gf::kBaseBackground, PaintBaseBackground},
      {&gf::kBaseLeftFrame, [] { return PaintBaseFrame(300, 415, "Company Escort"); }},
      {&gf::kBaseRightFrame, [] { return PaintBaseFrame(300, 415, "City Station"); }},
      {&gf::kBaseTransferFrame, [] { return PaintBaseFrame(190, 415, "Transfer"); }},
      {&gf::kQuickHelpMap, [] { return PaintQuickHelp(1); }},
      {&gf::kQuickHelpCombat, [] { return PaintQuickHelp(2); }},
      {&gf::kQuickHelpMarket, [] { return PaintQuickHelp(3); }},
      {&gf::kQuickHelpStats, [] { return PaintQuickHelp(4); }},
      {&gf::kQuickHelpBase, [] { return PaintQuickHelp(5); }},
  };
  // The 36 sprites lie in rows of six: q 2 and r 3 give index 15. The lambdas capture by value
  // because they run long after these loops have ended.
  for (int q = 0; q <= 5; ++q) {
    for (int r = 0; r <= 5; ++r)
      jobs.push_back({&gf::kFlightSprites[q * 6 + r], [q, r] { return PaintFlightSprite(q, r); }});
  }
  for (int slide = 1; slide <= 4; ++slide) {
    // Slides are numbered from 1, the table's array from 0.
    jobs.push_back({&gf::kIntroSlides[slide - 1], [slide] { return PaintIntroSlide(slide); }});
  }
  return jobs;
}

// These entries are left to WriteMapPictures. Paths are compared, not addresses, so a copy of an
// entry matches as well.
bool IsMapPicture(const GameFile& file) {
  for (const GameFile* map : {&gf::kMapEurope, &gf::kMapNorthAmerica, &gf::kMapSouthAmerica, &gf::kMapMiddleEast,
                              &gf::kMapAsia, &gf::kMapAfrica, &gf::kMapRussia, &gf::kMapWorld}) {
    if (map->path == file.path) return true;
  }
  return false;
}

// Stops the run when a painter and the file table disagree, before a screen can load a picture of
// the wrong shape or key.
void CheckPicture(const GameFile& file, const Image& image) {
  // The size comes first, so the corner below is read from an image known to have the expected
  // height.
  if (image.width != file.width || image.height != file.height) {
    throw std::runtime_error("The picture " + std::string(file.path) + " came out " + std::to_string(image.width) +
                             " x " + std::to_string(image.height));
  }
  // Screens that load a picture as transparent take its bottom-left pixel as the key.
  const Colour corner = image.At(0, image.height - 1);
  // The match must be exact: a corner pixel blended even slightly with a neighbouring shape fails.
  // Entries with another key value are not tested.
  if ((file.key == Key::White && corner != colours::kWhite) ||
      (file.key == Key::Fuchsia && corner != colours::kFuchsia)) {
    throw std::runtime_error("The picture " + std::string(file.path) + " does not start from its key colour");
  }
}

void WritePicture(const std::filesystem::path& folder, const GameFile& file, const Image& image) {
  // Checking before writing keeps an existing file untouched when the new picture is wrong.
  CheckPicture(file, image);
  const std::filesystem::path path = OnDisk(folder, file.path);
  switch (file.format) {
    case FileFormat::Bmp:
      WriteFile(path, EncodeBmp(image));
      break;
    case FileFormat::Jpeg:
      WriteFile(path, EncodeJpeg(image));
      break;
    case FileFormat::Gif:
      // The encoder gets the palette of the help pages, so a GIF entry's painter should keep to
      // those colours, as PaintQuickHelp does.
      WriteFile(path, EncodeGif(image, HelpPalette()));
      break;
    default:
      throw std::runtime_error("Not a picture: " + std::string(file.path));
  }
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char can hold for bytes above
  // 127; hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One picture per picture code, drawn from the first row that uses it; a
// folder spelled two ways ("pl", "PL") is one folder, spelled as first met.
int WriteCataloguePictures(const std::filesystem::path& folder) {
  // Maps the lower-case folder name to the spelling met first.
  std::map<std::string, std::string> folderSpelling;
  std::map<std::string, bool> written;
  int count = 0;
  // Row 0 is not an entry: its id holds the number of the last row, which the loop includes.
  const int rows = RO[0].id;
  for (int row = 1; row <= rows; ++row) {
    const CatalogueEntry& entry = RO[row];
    // Rows with id 0, or without a code or a folder, have no picture.
    if (entry.id == 0 || entry.PictureCode.empty() || entry.PictureFolder.empty()) continue;
    const std::string folderName(entry.PictureFolder.view());
    const std::string code(entry.PictureCode.view());
    // emplace keeps an existing value, so after "pl" a later "PL" still yields "pl". On a
    // case-sensitive file system the two would otherwise become separate folders.
    const auto spelling = folderSpelling.emplace(Lower(folderName), folderName).first->second;
    // The folder is part of the key, so one code in two folders gives two pictures. Codes that
    // differ only in case count as one.
    const std::string key = Lower(folderName) + "\\" + Lower(code);
    if (!written.emplace(key, true).second) continue;
    Subject subject;
    subject.kind = entry.CatalogueKind;
    subject.subKind = entry.SubKind;
    subject.level = entry.ZV;
    subject.name = entry.Name.view();
    subject.code = code;
    subject.seats = entry.JetSeats;
    subject.speed = entry.JetSpeed;
    // The first PlayerCharacterCount rows are the player characters.
    subject.character = row <= PlayerCharacterCount;
    const Image image = PaintCataloguePicture(subject);
    // These pictures are not in the file table, so CheckPicture does not see them and their fixed
    // square size is tested here.
    if (image.width != gf::kCataloguePictureSide || image.height != gf::kCataloguePictureSide) {
      throw std::runtime_error("The catalogue picture " + code + " has the wrong size");
    }
    WriteFile(OnDisk(folder, gf::CataloguePicturePath(spelling, code)), EncodeJpeg(image));
    // Counts pictures, not rows: rows that share one add nothing.
    ++count;
  }
  return count;
}

}  // namespace

// Runs the jobs in the order of the file table, not of the job list. Nothing is caught here, so
// the count is returned only when all the work succeeded.
int WriteGameFolder(const std::filesystem::path& folder) {
  int count = 0;
  const std::vector<PictureJob> jobs = PictureJobs();
  for (const GameFile& file : gf::AllGameFiles()) {
    // Map entries are neither written nor counted.
    if (IsMapPicture(file)) continue;
    const std::filesystem::path path = OnDisk(folder, file.path);
    switch (file.format) {
      case FileFormat::Bmp:
      case FileFormat::Jpeg:
      case FileFormat::Gif: {
        const auto job =
            std::find_if(jobs.begin(), jobs.end(), [&](const PictureJob& j) { return j.file->path == file.path; });
        // Better to stop than to leave a gap in the folder that shows only when a screen asks for
        // the picture.
        if (job == jobs.end()) throw std::runtime_error("No drawing for " + std::string(file.path));
        WritePicture(folder, file, job->paint());
        break;
      }
      case FileFormat::Wave: {
        const std::vector<std::int16_t> samples = SoundFor(file);
        WriteFile(path, EncodeWave(samples, kSoundRate));
        break;
      }
      case FileFormat::Html:
        // The help page is recognised by its path; another HTML entry gets the score submission
        // page.
        WriteTextFile(path, file.path == gf::kHelpPage.path ? HelpPageHtml() : SubmitPageHtml());
        break;
      case FileFormat::Script:
        WriteTextFile(path, ScreenModeScript());
        // Comes after the write because the file must exist. 0755 lets everyone run the script and
        // only the owner change it.
        std::filesystem::permissions(path, std::filesystem::perms(0755), std::filesystem::perm_options::replace);
        break;
    }
    ++count;
  }
  // Adds the catalogue's pictures to the number of table files; the folders created below are not
  // counted.
  count += WriteCataloguePictures(folder);
  // create_directories leaves an existing folder and its contents alone.
  for (std::string_view empty : {gf::kSaveFolder, gf::kRecordFolder})
    std::filesystem::create_directories(OnDisk(folder, empty));
  return count;
}

}  // namespace vantor::gamefolder
