#include "core/rules/objective_text.h"

#include <string_view>

#include "core/content/world_tables.h"
#include "core/rules/money.h"
#include "core/rules/text_helpers.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

std::string Money(std::uint16_t thousands) {
  return FF_FORMAT_MONEY(static_cast<std::int32_t>(thousands) * 1000).str();
}

// A target outside its table names nothing.
std::string_view CatalogueName(std::uint16_t row) {
  return row >= 1 && row <= CatalogueTable::kLast ? RO[row].Name.view() : std::string_view();
}
std::string_view CountryName(std::uint16_t country) {
  return country <= CountryTable::kLast ? CountryShownName(static_cast<std::uint8_t>(country)) : std::string_view();
}
std::string BankName(std::uint16_t country) {
  return GetBankName(country <= CountryTable::kLast ? static_cast<std::uint8_t>(country) : 0).str();
}
std::string_view GoalObjectName(std::uint16_t target) {
  return target >= 1 && target <= 5 ? GoalObjectNames[target].view() : std::string_view();
}

}  // namespace

std::string ObjectiveText(std::uint8_t goal, std::uint16_t target, std::uint16_t parameter, std::uint16_t days,
                          bool withTime) {
  const std::string in = " in " + std::to_string(days);
  std::string objective;
  std::string time;
  switch (goal) {
    case MissionGoal::kMakeMoney:
      objective = Cut("Make " + Money(parameter), 19);
      break;
    case MissionGoal::kEliminate:
      objective = Cut("Eliminate " + std::string(CatalogueName(target)), 35);
      time = in + " days";
      break;
    case MissionGoal::kEstablish:
      objective = "Establish " + std::to_string(parameter) + " " + std::string(GoalObjectName(target)) + "s";
      time = in + " days";
      break;
    case MissionGoal::kRobBank:
      objective = Cut("Rob the " + BankName(target), 58);
      time = in + " days";
      break;
    case MissionGoal::kMoneyAsMuchAsYouCan:
      objective = "Make money as much as you can";
      time = in + " days.";
      break;
    case MissionGoal::kOverthrow:
      objective = Cut("Overthrow government in " + std::string(CountryName(target)), 39);
      time = in + " days";
      break;
    case MissionGoal::kDailyProfit:
      objective = Cut("Reach daily profit of " + Money(parameter), 36);
      time = in + " days.";
      break;
    case MissionGoal::kFashionOscar:
      objective = Cut("Win Fashion Oscar in " + std::string(CountryName(target)), 36);
      time = in + " days";
      break;
    case MissionGoal::kBrandContinents:
      objective = Cut("Brand cities in " + FF_CONTINENT_NAMES(target).str(), 81);
      time = in + " days";
      break;
    default:
      break;
  }
  if (goal == MissionGoal::kMakeMoney || days == 0) time = " as soon as possible.";
  return withTime ? objective + time : objective;
}

}  // namespace vantor
