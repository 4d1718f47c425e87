#include "operations/dialogs/message_texts.h"

#include <string_view>

#include "core/content/world_tables.h"
#include "core/rules/economy.h"
#include "core/rules/money.h"
#include "core/rules/text_helpers.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

namespace Words = VocabularyWords;

// A request may carry any number; one that names no row names nothing.
std::string RowName(std::int32_t row) { return CatalogueTable::Holds(row) ? RO[row].Name.str() : std::string(); }

std::string SubKindName(std::int32_t row) {
  if (!CatalogueTable::Holds(row)) return {};
  const CatalogueEntry& entry = RO[row];
  if (!KindTableType::Holds(entry.CatalogueKind)) return {};
  const auto& subKinds = KindTable[entry.CatalogueKind].SubKinds;
  return subKinds.Holds(entry.SubKind) ? subKinds[entry.SubKind].Name.str() : std::string();
}

std::string CountryName(std::int32_t country) {
  return CountryTable::Holds(country) ? std::string(CountryShownName(static_cast<std::uint8_t>(country)))
                                      : std::string();
}

std::string ContinentOf(std::int32_t country) {
  return CountryTable::Holds(country) ? FF_CONTINENT_NAMES(zm[country].Continent).str() : std::string();
}

std::string OwnedItemName(std::int32_t slot) {
  return OwnedItemTable::Holds(slot) ? RowName(MoPR[slot].CatalogueId) : std::string();
}

std::string MissionName(std::int32_t row) {
  return MissionTableType::Holds(row) ? MissionTable[row].Name.str() : std::string();
}

std::string Money(std::int32_t value) { return FF_FORMAT_MONEY(value).str(); }

// The vocabulary words are views; texts are joined with them as with strings.
std::string operator+(std::string text, std::string_view more) { return text.append(more); }

void FillLines(MessageContent& m, std::int32_t type, std::int32_t p1, std::int32_t p2) {
  auto& lb = m.lines;  // lb[0] is LB1
  const std::string city(Words::city);
  switch (type) {
    case MessageTypeCode::kSellOrDismiss:
      lb[1] = std::string("Do you want to ") +
              (CatalogueTable::Holds(p1) && IsObjectKind(RO[p1].CatalogueKind) ? "sell" : "dismiss");
      lb[2] = RowName(p1);
      lb[3] = "for  " + Money(p2);
      break;
    case MessageTypeCode::kNoCargoSpaceLeft:
      lb[0] = "At this moment you can not sell";
      lb[1] = RowName(p1) + " because";
      lb[2] = "there isn`t enough free cargo space";
      lb[3] = "in other planes.";
      lb[4] = "Try to increase free cargo space.";
      break;
    case MessageTypeCode::kOnlyCargoJet:
      lb[0] = "At this moment you CAN`T sell";
      lb[1] = RowName(p1) + " because";
      lb[2] = "this is your ONLY cargo aircraft.";
      lb[3] = "Try to buy additional plane";
      lb[4] = "and then sell this one.";
      break;
    case MessageTypeCode::kStaffInCity:
      lb[0] = "At this moment you can not sell";
      lb[1] = RowName(p1) + " because";
      lb[2] = std::string("you have ") + Words::employees + " in this " + city + ".";
      lb[3] = "Transfer or dismiss them first, ";
      lb[4] = "then sell the object.";
      break;
    case MessageTypeCode::kContinentBranded: {
      const std::string continent = ContinentOf(p1);
      lb[1] = "You`ve successfully branded";
      lb[2] = std::string("all ") + Words::cities + " in " + continent + ".";
      if (GameStatus.MissionGoal == MissionGoal::kBrandContinents && FF_CONTINENTS_WON(GameStatus.MissionTarget)) {
        lb[4] = "Mission goal is reached.";
      } else {
        lb[3] = "Profit from all Sales Objects";
        lb[4] = "in " + continent + " will be doubled.";
      }
      break;
    }
    case MessageTypeCode::kOscarWon:
      lb[3] = "You`ve won Fashion Oscar in " + CountryName(p2);
      lb[4] = GameStatus.MissionGoal == MissionGoal::kFashionOscar && GameStatus.MissionTarget == p2
                  ? std::string("Mission goal is reached.")
                  : "The Oscar is worth " + Money(p1) + " in cash.";
      break;
    case MessageTypeCode::kRecover:
      lb[0] = "Do you want to recover";
      lb[1] = SubKindName(p1) + " " + RowName(p1);
      lb[3] = "for " + Money(p2) + "?";
      break;
    case MessageTypeCode::kBrandRaised:
      lb[2] = "Your brand strength in " + CountryName(p2);
      lb[3] = "is increased for " + std::to_string(p1) + " points.";
      break;
    case MessageTypeCode::kObjectsFull:
      lb[3] = "You reach maximum number (" + std::to_string(BaseSlotsPerCountry) + ")";
      lb[4] = std::string("of ") + Words::Company + " " + Words::object + "s in this " + city;
      break;
    case MessageTypeCode::kStaffFull:
      lb[2] = "You reach maximum number (" + std::to_string(StaffPerCountry) + ")";
      lb[3] = std::string("of ") + Words::Company + " " + Words::employees + " in this " + city;
      break;
    case MessageTypeCode::kNotEnoughMoney:
      lb[3] = "Not enough money";
      break;
    case MessageTypeCode::kObjectFirst:
      lb[3] = "First you should buy an object in this " + city;
      lb[4] = std::string("in order to place ") + Words::Employees + " in it.";
      break;
    case MessageTypeCode::kNoJetInCity:
      lb[2] = "You can`t deploy a jet in " + city;
      break;
    case MessageTypeCode::kSalesReachProduction:
      lb[0] = "At this moment you can`t buy sales object, because";
      lb[1] = "your total sales strength is higher then your";
      lb[2] = "production (you sell more units then you produce)";
      lb[3] = "So, increase your production first (buy a factory)";
      lb[4] = "then you can acquire more sales objects.";
      break;
    case MessageTypeCode::kSalesWouldPassProduction:
      lb[0] = "At this moment you can`t buy sales object, because";
      lb[1] = "your total sales strength would be HIGHER then your";
      lb[2] = "production (can`t sell more units then you produce)";
      lb[3] = "So, increase your production first (buy a factory)";
      lb[4] = "then you can acquire more sales objects.";
      break;
    case MessageTypeCode::kOscarAlreadyWon:
      lb[2] = "You`ve already won Fashion Oscar";
      lb[3] = "in " + CountryName(p1) + ".";
      break;
    case MessageTypeCode::kShowAlreadyWon:
      lb[2] = "You`ve already performed Fashion Show";
      lb[3] = "in " + CountryName(p1) + ".";
      break;
    case MessageTypeCode::kCampaignAlreadyWon:
      lb[2] = "You`ve already won Marketing campaign";
      lb[3] = "in " + CountryName(p1) + ".";
      break;
    case MessageTypeCode::kAbout: {
      const VersionTextRecord& version = Settings.VersionText;
      // The credits' memo lies over the fifth line: the notice keeps to the fourth.
      lb[0] = "Vantor";
      lb[1] = "Desktop edition";
      lb[2] = "Version: " + version.Version.str() + version.Separator + std::to_string(version.Build);
      lb[3] = "All firms and persons are invented.";
      break;
    }
    case MessageTypeCode::kEnemyRetreated:
      lb[2] = "Enemy retreated.";
      break;
    case MessageTypeCode::kEnemyLeftCity:
      lb[2] = "Enemy has left the " + city + ".";
      break;
    case MessageTypeCode::kLastTurnOver:
      lb[1] = "End of last turn.";
      lb[2] = "Fight has finished.";
      break;
    case MessageTypeCode::kOutOfBusiness:
      lb[0] = "You are out of the business.";
      lb[1] = "End of Mission.";
      break;
    case MessageTypeCode::kObjectLost:
      lb[0] = "Your " + OwnedItemName(p2) + " in " + CountryName(p1) + " is out of the business.";
      break;
    case MessageTypeCode::kNextCampaignLevel:
      lb[3] = "Campaign: " + GameStatus.CampaignProgress.CampaignName.str();
      lb[4] = "Next Level: " + MissionName(p1);
      break;
    case MessageTypeCode::kCampaignEnd:
      lb[0] = "End of Campaign";
      lb[1] = "Your final campaign score:";
      lb[2] = std::to_string(p1);
      break;
    default:
      break;
  }
}

}  // namespace

MessageButtonSet ButtonsOfMessage(std::int32_t type) {
  switch (type & 0xFF) {
    case MessageTypeCode::kNoCargoSpaceLeft:
    case MessageTypeCode::kOnlyCargoJet:
    case MessageTypeCode::kStaffInCity:
    case MessageTypeCode::kContinentBranded:
    case MessageTypeCode::kAbout:
    case MessageTypeCode::kEnemyLeftCity:
    case MessageTypeCode::kOutOfBusiness:
    case MessageTypeCode::kObjectLost:
    case MessageTypeCode::kNextCampaignLevel:
    case MessageTypeCode::kCampaignEnd:
      return MessageButtonSet::OkOnly;
    case MessageTypeCode::kOscarWon:
    case MessageTypeCode::kEnemyRetreated:
    case MessageTypeCode::kLastTurnOver:
      return MessageButtonSet::None;
    default:
      return (type & 0xFF) >= 21 && (type & 0xFF) <= 40 ? MessageButtonSet::None : MessageButtonSet::YesNo;
  }
}

MessageContent ComposeMessage(std::int32_t type, std::int32_t p1, std::int32_t p2) {
  MessageContent content;
  FillLines(content, type & 0xFF, p1, p2);
  content.buttons = ButtonsOfMessage(type);
  content.credits = type == MessageTypeCode::kAbout;
  return content;
}

const std::array<const char*, 8>& CreditsText() {
  static const std::array<const char*, 8> text = {
      "Vantor - a fashion business game",
      "",
      "Design, programming, pictures",
      "and sounds: the Vantor team.",
      "",
      "Thanks to everyone who played",
      "the early versions and told us",
      "what they liked.",
  };
  return text;
}

}  // namespace vantor
