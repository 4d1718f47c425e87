#include "frontend/campaign/campaign_screen.h"

#include <array>
#include <span>
#include <string_view>

#include "core/content/missions.h"
#include "core/state/game_state.h"
#include "frontend/results/mission_end_chain.h"

namespace vantor {
namespace {

using namespace CampaignLayout;

// One named person a level; campaigns 4 and above share the last list.
constexpr std::array<std::string_view, 34> kFirstCampaign = {
    "Harlan Dravik",  "Otto Brennwald", "Silas Marrowby", "Conrad Ulvig",    "Ingrid Halvorsen", "Magnus Terrel",
    "Leona Crespin",  "Victor Asquel",  "Ruth Ellingsby", "Bernard Kovalen", "Helena Strand",    "Ambrose Tulle",
    "Greta Vanmeer",  "Julius Ormond",  "Pavel Ruske",    "Nina Aldwell",    "Felix Corvan",     "Tessa Brindle",
    "Omar Kessid",    "Lydia Fenwold",  "Karl Ostrander", "Mei Lanford",     "Diego Sarrat",     "Anya Dorenko",
    "Hugo Lindqvist", "Clara Beaumont", "Tomas Reyval",   "Sofia Marenko",   "Edwin Hartle",     "Yara Koenig",
    "Bruno Estevan",  "Ilona Sarkis",   "Alessia Vorne",  "Katja Mirel"};
constexpr std::array<std::string_view, 8> kSecondCampaign = {"Liora Danvers",  "Sable Adeyemi",   "Ines Valtierra",
                                                             "Mirela Osten",   "Noor Castellane", "Dasha Kirova",
                                                             "Elin Sundqvist", "Amara Belkin"};
constexpr std::array<std::string_view, 17> kThirdCampaign = {
    "Yelena Rusova", "Chiara Fontelli", "Maren Aasgard",  "Solene Ducret",  "Talia Morrow",  "Zuri Ndlovu",
    "Ayla Korkmaz",  "Freya Lindahl",   "Oriana Velasco", "Nadia Ferrant",  "Saskia Holm",   "Keiko Arimura",
    "Vera Stolnik",  "Luna Carvalho",   "Esme Wrenfield", "Petra Holubova", "Celine Marchal"};
constexpr std::array<std::string_view, 8> kLaterCampaigns = {"Ivana Brozek",   "Lucia Serrano", "Anika Voigt",
                                                             "Jade Whitcombe", "Rania Haddad",  "Ottilie Grane",
                                                             "Marisol Peral",  "Becca Linwood"};

std::span<const std::string_view> PortraitList(int campaignNumber) {
  switch (campaignNumber) {
    case 1:
      return kFirstCampaign;
    case 2:
      return kSecondCampaign;
    case 3:
      return kThirdCampaign;
    default:
      return kLaterCampaigns;
  }
}

// The first catalogue row of that name, marking nothing; row 1 for none.
std::uint16_t RowNamed(std::string_view name) {
  const std::uint16_t row = PickCatalogueKind(name, 0, 0, 0, 0, 0, 0, 0);
  return row != 0 && RO[row].Name == name ? row : 1;
}

Colour MedalColour(std::uint8_t medal) {
  switch (medal) {
    case 1:
      return Rgb(234, 234, 0);
    case 2:
      return Rgb(193, 193, 193);
    default:
      return Rgb(204, 204, 0);
  }
}

}  // namespace

std::vector<CampaignBoxPlace> CampaignBoxes(int levels) {
  std::vector<CampaignBoxPlace> places;
  if (levels <= 0) return places;
  levels = std::min(levels, kBoxesPerRow * kRows);
  const int rows = (levels - 1) / kBoxesPerRow + 1;
  int firstRow = (kRows - rows) / 2 + 1;
  if (firstRow == 1) firstRow = 2;
  const int inLastRow = levels - kBoxesPerRow * (rows - 1);
  const int lastRowColumn = (kBoxesPerRow - inLastRow) / 2 + 1;
  int level = 1;
  for (int r = firstRow; level <= levels; ++r) {
    const bool last = r - firstRow + 1 == rows;
    const int firstColumn = last ? lastRowColumn : 1;
    const int count = last ? inLastRow : kBoxesPerRow;
    for (int c = firstColumn; c < firstColumn + count; ++c, ++level) {
      places.push_back({level, kOriginX + (kBoxSide + kGapX) * (c - 1), kOriginY + (kBoxSide + kGapY) * (r - 1)});
    }
  }
  return places;
}

std::uint16_t CampaignLevelPortrait(int level, int campaignNumber) {
  const std::span<const std::string_view> names = PortraitList(campaignNumber);
  if (level < 1 || level > static_cast<int>(names.size())) return 1;
  return RowNamed(names[static_cast<std::size_t>(level - 1)]);
}

CampaignScreen BuildCampaignScreen(int tag) {
  const CampaignProgressRecord& campaign = GameStatus.CampaignProgress;
  const bool finished = tag == CampaignTag::kFinishedView;
  CampaignScreen screen;
  screen.title = campaign.CampaignName.str() + " Campaign";
  if (finished) {
    screen.lines.push_back({"Congratulations.", colours::kBlack, 28});
    screen.lines.push_back({"Campaign accomplished.", colours::kBlack, 46});
  } else {
    const int row = campaign.CampaignMissionRow;
    const std::string name = MissionTableType::Holds(row) ? MissionTable[row].Name.str() : std::string();
    screen.lines.push_back({"Level " + std::to_string(campaign.CampaignLevel) + ": " + name, colours::kRed, 28});
  }
  screen.lines.push_back(
      {(finished ? "FINAL CAMPAIGN SCORE: " : "CURRENT CAMPAIGN SCORE: ") + std::to_string(campaign.CampaignScore),
       colours::kBlack, kHeight - 27});

  const int row = campaign.CampaignRow;
  if (!MissionTableType::Holds(row)) return screen;
  for (const CampaignBoxPlace& place : CampaignBoxes(CountCampaignMissions(row))) {
    const int k = place.level;
    const std::uint8_t missionRow = FindMissionById(MissionTable[row].CampaignMissionIds[k]);
    if (missionRow == 0) continue;  // a level whose mission is not in the table shows nothing
    CampaignBox box;
    box.place = place;
    box.current = k == campaign.CampaignLevel;
    box.portraitRow = CampaignLevelPortrait(k, campaign.CampaignNumber);
    box.caption =
        k > campaign.CampaignLevel ? "Level " + std::to_string(k) : MissionTable[missionRow].Name.str().substr(0, 30);
    const CampaignLevelEntry& entry = campaign.CampaignLevels[k];
    if (entry.Score != 0) box.scoreText = "Score: " + std::to_string(entry.Score);
    box.medal = entry.Medal;
    if (entry.Medal != 0) {
      box.medalColour = MedalColour(entry.Medal);
      box.medalRow = RowNamed("win" + std::to_string(entry.Medal));
    }
    screen.boxes.push_back(box);
  }
  return screen;
}

}  // namespace vantor
