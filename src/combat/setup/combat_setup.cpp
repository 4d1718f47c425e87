#include "combat/setup/combat_setup.h"

#include <string>
#include <string_view>

#include "combat/setup/combat_codes.h"
#include "combat/setup/setup_support.h"
#include "core/content/world_tables.h"
#include "core/state/mission_record.h"
#include "platform/sys/class_random.h"
#include "platform/sys/plain_message.h"

namespace vantor {

using namespace combat_setup;

namespace {

constexpr std::string_view kNoCountryAtStart = "0 for Dep. Country in C3 Gen.Att. start";
constexpr std::string_view kNoCountry = "0 for Dep. Country in C3 Gen.Att.";

std::string City(std::uint8_t country) { return std::string(CountryShownName(country)); }

// A contest of the player or of the anonymous competition.
void SetUpOwnContest(std::uint16_t code, std::uint8_t kind, std::uint8_t country, std::uint8_t enemyFirst,
                     std::int32_t stake, std::int32_t levelBase, std::string_view contest, std::string_view opponent) {
  BattleSetupRecord& setup = BattleSetup;
  setup.CombatCode = code;
  setup.CombatKind = kind;
  setup.CombatCountry = country;
  setup.EnemyFirst = enemyFirst;
  setup.Stake = stake;
  setup.EnemyLevel = RollEnemyLevel(levelBase);
  setup.TitleLine = std::string(CombatKindWord(kind)) + " Combat in " + City(country) + ": " + std::string(contest);
  setup.OpponentLine = opponent;
}

void SetUpObjectAttack(std::uint16_t code, std::uint8_t kind, std::uint8_t country, std::uint8_t attackedSlot) {
  const std::int32_t base = EconomyOf(country) + GameStatus.GameClock.Day / 8 - 1;
  SetUpOwnContest(code, kind, country, 1, 0, base, "Object Attack", "Attacker: " + City(country) + " Competition");
  BattleSetup.DefendsObject = 1;
  BattleSetup.AttackedSlot = attackedSlot;
}

// A fight with a competitor group; false, with nothing set up, for a row that holds no group able to fight.
bool SetUpGroupContest(std::uint16_t request, std::uint8_t country, std::uint8_t group, std::uint8_t attackedSlot) {
  if (!GroupTable::Holds(group)) return false;
  const CompetitorGroup& row = Groups[group];
  if (row.Leader == 0 || !IsCatalogueId(row.Leader) || !IsCombatKind(row.CombatKind)) return false;

  const bool meetsPlayer = request == CombatCode::kGroupMeetsPlayer;
  BattleSetupRecord& setup = BattleSetup;
  setup.CombatCode = GroupCombatCode(meetsPlayer ? 200 : 100, row.CombatKind);
  setup.CombatKind = row.CombatKind;
  setup.CombatCountry = meetsPlayer ? row.Location : country;
  setup.GroupIndex = group;
  setup.EnemyFirst = row.Aggressive;
  if (row.CombatKind == CombatKindCode::kBrand) setup.Stake = CombatReward(setup.CombatCode, setup.CombatCountry);

  const std::string word(CombatKindWord(row.CombatKind));
  const std::string city = City(setup.CombatCountry);
  if (meetsPlayer) {
    setup.TitleLine = word + " Combat in " + city + ": Entry Attack";
  } else {
    setup.TitleLine = word + " Combat: Enemy group arrived in " + city;
    setup.DefendsObject = 1;
    setup.AttackedSlot = attackedSlot;
  }
  setup.OpponentLine = std::string(setup.EnemyFirst == 1 ? "Attacker: " : "Defender: ") +
                       std::string(CatalogueName(row.Leader)) + " Group";
  return true;
}

}  // namespace

std::uint8_t SetUpCombat(std::uint16_t code, std::uint8_t country, std::uint8_t group, std::uint8_t attackedSlot,
                         std::uint16_t /*takeoverObject: 0 for every contest*/) {
  if (country == 0) platform::ShowMessage(kNoCountryAtStart);
  BattleSetup = DefaultRecords::kBattleSetup;

  const std::int32_t day = GameStatus.GameClock.Day;
  const std::int32_t e = EconomyOf(country);
  bool known = true;
  switch (code) {
    case CombatCode::kFashionShow:
      SetUpOwnContest(code, CombatKindCode::kFashion, country, 0, 10, day / 5 + e + 1, "Fashion Show",
                      "Defender: Jury and Competition");
      break;
    case CombatCode::kFashionOscar: {
      const bool oscarIsTheGoal =
          GameStatus.MissionGoal == MissionGoal::kFashionOscar && GameStatus.MissionTarget == country;
      SetUpOwnContest(code, CombatKindCode::kFashion, country, 0, 8000 * e + 2000 + 500 * day,
                      day / 5 + e + (oscarIsTheGoal ? 2 : 0), "Fashion Oscar", "Defender: Jury and Competition");
      break;
    }
    case CombatCode::kBrandCampaign:
      SetUpOwnContest(code, CombatKindCode::kBrand, country, 0, 20, day / 5 + e + 1, "Marketing Campaign",
                      "Defender: Competition");
      break;
    case CombatCode::kBrandEntryAttack:
      SetUpOwnContest(code, CombatKindCode::kBrand, country, 1, 0, e + day / 4 - 1, "Entry Attack",
                      "Attacker: Competition");
      break;
    case CombatCode::kBusinessEntryAttack:
      SetUpOwnContest(code, CombatKindCode::kBusiness, country, 1, 0, e + day / 4 - 2, "Entry Attack",
                      "Attacker: Competition");
      break;
    case CombatCode::kBrandObjectAttack:
      SetUpObjectAttack(code, CombatKindCode::kBrand, country, attackedSlot);
      break;
    case CombatCode::kFactoryAttack:
    case CombatCode::kStoreAttack:
      SetUpObjectAttack(code, CombatKindCode::kBusiness, country, attackedSlot);
      break;
    case CombatCode::kGroupMeetsPlayer:
    case CombatCode::kGroupAtObject:
      known = SetUpGroupContest(code, country, group, attackedSlot);
      break;
    default:
      known = false;
  }

  if (known) {
    BuildEnemyStacks(BattleSetup.CombatCode, BattleSetup.CombatKind);
    SetUpCombatSides();
  }
  if (BattleSetup.CombatCountry == 0) platform::ShowMessage(kNoCountry);
  return BattleSetup.CombatKind;
}

std::int32_t CombatReward(std::uint16_t /*code*/, std::uint8_t /*country*/) {
  platform::Randomize();
  return static_cast<std::int32_t>(platform::Random(5) + 1) * 2000;
}

}  // namespace vantor
