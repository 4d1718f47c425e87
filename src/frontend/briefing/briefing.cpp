/*
 * Turns the mission held in GameStatus into briefing lines, a campaign heading and screen
 * positions for the owned employees and objects. WriteBriefingText derives a key from goal and
 * variant and passes it to BriefingLinesFor, which picks one text per key and fills in names,
 * money and days. The code here reads the shared state and returns its results by value, so the
 * mission, its groups and the owned items must be in place before it is called. BriefingTimerTick
 * decides separately what a timer tick should do.
 */
#include "frontend/briefing/briefing.h"

#include <string_view>

#include "core/content/world_tables.h"
#include "core/rules/money.h"
#include "core/rules/text_helpers.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

constexpr std::string_view kFootnote[] = {
    "(*) Profit shows how much money you`ve actually made during the mission.",
    "    Profit is a sum of all current agency assets (cash, cargo value,",
    "    stations value, units value) MINUS",
    "    Initial Agency Capital (cash, stations, units on the mission start)",
};

// Mission records count in thousands, so 250 is formatted as 250000; the 16-bit maximum becomes
// 65535000, well within 32 bits.
std::string Money(std::uint16_t thousands) {
  return FF_FORMAT_MONEY(static_cast<std::int32_t>(thousands) * 1000).str();
}

// Targets and groups outside their tables name nothing.
std::string CountryOf(std::uint16_t country) {
  // The range check has to precede the cast: 300 narrowed to 8 bits would be 44 and name an
  // unrelated country.
  return country <= CountryTable::kLast ? std::string(CountryShownName(static_cast<std::uint8_t>(country)))
                                        : std::string();
}
std::string CatalogueNameOf(std::uint16_t row) {
  // Row 0 is refused because its id field holds the number of rows in use, not an article.
  return row >= 1 && row <= CatalogueTable::kLast ? RO[row].Name.str() : std::string();
}
// Looks in the live Groups table, not in the mission's templates; a row outside it gives an empty
// text.
std::string GroupRegion(std::uint16_t group) {
  ShortString<30> region;
  if (group >= 1 && group <= GroupCount) FF_REGION_NAME(Groups[group].StayOnContinent, region);
  return region.str();
}

void Footnote(BriefingLines& lines) {
  for (int i = 0; i < 4; ++i) lines[8 + i] = kFootnote[i];
}

}  // namespace

// The hundreds of a key match the MissionGoal constants: kEliminate is 2 and its texts are 200 to
// 202, kBrandContinents is 12 and its text is 1200. A key without a case returns the lines as
// constructed.
BriefingLines BriefingLinesFor(int key, std::uint16_t target, std::uint16_t parameter, std::uint16_t victoryDays) {
  BriefingLines lines;
  // Counts lines from 1, so line(12) is index 11 and BriefingLines must hold at least twelve.
  auto line = [&lines](int n) -> std::string& { return lines[n - 1]; };
  const std::string days = std::to_string(victoryDays);
  switch (key) {
    case 1000:
      line(1) = "Your mission is to reach daily profit of " + Money(parameter);
      line(3) = "Try to place your Sales Objects and businessmen";
      line(4) = "in rich cities, and also in cities with";
      line(5) = "`the best` brand status (dark green).";
      line(7) = "If you have time, try to win Fashion Oscars";
      line(8) = "in order to get extra cash.";
      break;
    case 1100:
    case 1101: {
      const std::string country = CountryOf(target);
      line(1) = "Your mission: win " + country + " Fashion Oscar.";
      line(2) = "You`ll need to hire top models in order";
      line(3) = "to win this prize.";
      line(5) = "So, make money, search and hire models, and when";
      line(6) = "you think you are ready, travel to " + country;
      line(7) = "and go for Oscar.";
      break;
    }
    case 1200: {
      const std::string continents = FF_CONTINENT_NAMES(target).str();
      const std::string cities(VocabularyWords::cities);
      line(1) = "Your mission is to brand " + continents + ".";
      line(2) = "All " + cities + " in " + continents + " should be green";
      line(3) = "(have brand strength more than 60%).";
      line(5) = "Place brand objects and deploy " + std::string(VocabularyWords::employees);
      line(6) = "in these " + cities + " in order to raise";
      line(7) = "brand strength of your company";
      break;
    }
    case 101:
    case 102:
      line(1) = "Your mission is to make profit* of " + Money(parameter);
      line(2) = key == 101 ? "Stay away from the trouble and focus on trade."
                           : "Try to increase small initial capital by bank attacks.";
      line(4) = "Mission time: as soon as possible.";
      Footnote(lines);
      break;
    case 200: {
      const std::string name = CatalogueNameOf(target);
      line(1) = "This is a `Find and Destroy` mission.";
      line(2) = "You`ll have is to find and eliminate " + name + ".";
      line(4) = name + " is hiding somewhere in the " + GroupRegion(parameter) + ".";
      line(5) = "First, try to make money, then buy more agency units";
      line(6) = "and establish stations. Then, go for " + name + ".";
      line(8) = "Mission time: " + days + " days.";
      break;
    }
    case 201: {
      const std::string name = CatalogueNameOf(target);
      line(1) = "Your mission is to find and eliminate " + name + ".";
      line(2) = name + " is hiding somewhere in the " + GroupRegion(parameter) + ".";
      line(4) = "Travel extensively in order to intercept the target.";
      line(6) = "Mission time is very short: " + days + " days;";
      line(7) = "use your time wisely.";
      break;
    }
    case 202: {
      const std::string name = CatalogueNameOf(target);
      line(1) = "Your mission is to find and eliminate " + name + ".";
      line(3) = name + " can be in every country in the world;";
      line(4) = "finding him will be extremely difficult.";
      line(6) = "Earn money, buy units and establish Agency Bases* around the world.";
      line(7) = "Also, travel extensively in order to intercept the target.";
      line(11) = "(*) Agency Base can track enemy movement in all neighbor countries.";
      line(12) = "   Thus it is so important to strategically establish Bases around the world.";
      break;
    }
    case 600:
      line(1) = "Your mission is to make maximum profit(*) -";
      line(2) = "- earn as much money as you can.";
      line(4) = "Mission time: " + days + " days.";
      Footnote(lines);
      break;
    case 601:
    case 602:
      line(1) = "Your mission is to make maximum profit(*): ";
      line(2) = "earn as much money as you can.";
      if (key == 601) {
        line(3) = "Mission time: " + days + " days.";
        line(5) = "Time is short in this mission.";
        line(6) = "In order to save time, use fast cargo planes";
        line(7) = "and try to trade between neighbor countries.";
      } else {
        line(4) = "Mission time: " + days + " days.";
        line(6) = "Try to increase small initial capital by bank attacks.";
      }
      Footnote(lines);
      break;
    case 700:
      line(1) = "Your task is to overthrow government in USA.";
      line(2) = "Hire appropriate Agency units, travel to USA and";
      break;
    default:
      break;
  }
  return lines;
}

// Deadlines counts from 1, so entry 2 is the "Victory" limit; the days quoted are neither the
// "Major Victory" nor the "Draw" limit.
BriefingLines WriteBriefingText() {
  return BriefingLinesFor(BriefingKey(GameStatus.MissionGoal, GameStatus.BriefingVariant), GameStatus.MissionTarget,
                          GameStatus.MissionParameter, GameStatus.Deadlines[2]);
}

// Empty for a single mission; a campaign named "Europe" at level 3 gives "Europe Campaign - Level
// 3".
std::string BriefingCampaignLine() {
  const CampaignProgressRecord& campaign = GameStatus.CampaignProgress;
  if (campaign.CampaignNumber == 0) return {};
  return campaign.CampaignName.str() + " Campaign - Level " + std::to_string(campaign.CampaignLevel);
}

// Employees are placed first because their last row decides where the objects begin. Both passes
// start at slot 1, which leaves out the player's character in slot 0, and the employee pass stops
// at 24, or six rows of four.
BriefingAssets BriefingAssetPlaces() {
  BriefingAssets assets;
  int lastRow = 0;
  for (int slot = 1; slot <= MoPRCapacity && assets.Employees.size() < 24; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || IsObjectKind(item.Kind)) continue;
    const int i = static_cast<int>(assets.Employees.size());
    lastRow = i / 4;
    assets.Employees.push_back(
        {static_cast<std::uint16_t>(slot), item.CatalogueId, 500 + 75 * (i % 4), 44 + 79 * lastRow});
  }
  // With six employees the last has i = 5, so lastRow is 1, its place is (575, 123) and ObjectsTop
  // is 207. With none, lastRow stays 0 and the objects begin at 128, as they do below a single
  // row.
  assets.ObjectsTop = 128 + 79 * lastRow;
  const int top = assets.ObjectsTop + 42;
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || !IsObjectKind(item.Kind)) continue;
    const int i = static_cast<int>(assets.Objects.size());
    // Five in the first row; every later object continues the second.
    const int x = 500 + 60 * (i < 5 ? i : i - 5);
    const int y = i < 5 ? top : top + 66;
    assets.Objects.push_back({static_cast<std::uint16_t>(slot), item.CatalogueId, x, y});
  }
  return assets;
}

// Yields the default step while the briefing is hidden, or in tutorial mode while the tutorial is
// already showing. Outside tutorial mode only the second flag is set; in tutorial mode with no
// tutorial visible, both are.
BriefingTimerStep BriefingTimerTick(bool briefingVisible, bool tutorialVisible) {
  if (!briefingVisible) return {};
  if (GameStatus.TutorialMode != 1) return {false, true};
  if (tutorialVisible) return {};
  return {true, true};
}

}  // namespace vantor
