#pragma once
// The two ways of buying from the market view: deploying in the current city
// and taking along on the jet. Each answers what the market screen shows:
// done, or refused with a message box type or a plain text (or silently).

#include <cstdint>
#include <string>

namespace vantor {

// The message box types the market raises.
namespace MarketMessage {
inline constexpr std::int32_t kContinentBranded = 18;  // parameter: the country
inline constexpr std::int32_t kThreeObjectsInCity = 23;
inline constexpr std::int32_t kSixEmployeesInCity = 24;
inline constexpr std::int32_t kNotEnoughMoney = 25;
inline constexpr std::int32_t kObjectFirst = 26;
inline constexpr std::int32_t kNoJetInCity = 27;
inline constexpr std::int32_t kSalesReachProduction = 28;
inline constexpr std::int32_t kSalesExceedProduction = 29;
}  // namespace MarketMessage

inline constexpr std::string_view kNotEnoughSeatsInNewJet = "Not enough seats in new jet.";
inline constexpr std::string_view kNotEnoughMoneyText = "Not enough money";
inline constexpr std::string_view kNoRoomForItem = "No room for another item in the company.";

struct PurchaseAnswer {
  bool Done = false;
  std::int32_t MessageType = 0;   // refused: the message box type to show; 0 none
  std::string Text;               // refused: the plain message to show; empty none
  std::uint16_t Voice = 0;        // done: the catalogue row whose voice plays; 0 none
  std::uint8_t Slot = 0;          // done: the owned-item slot of the new unit
  bool ContinentBranded = false;  // done: this purchase won the city's continent (type 18)

  static PurchaseAnswer Silently() { return {}; }
  static PurchaseAnswer WithMessage(std::int32_t type) { return {false, type, {}, 0, 0, false}; }
  static PurchaseAnswer WithText(std::string_view text) { return {false, 0, std::string(text), 0, 0, false}; }
};

// Pays for `quantity` units of the market view's row and books them off the
// view and the market.
void ChargeMarketPurchase(std::uint16_t row, std::uint8_t quantity);

// Buys `quantity` units of the view's row and places them in the current
// city, after the city's limits, the money and the production are checked.
PurchaseAnswer DeployInCountry(std::uint16_t row, std::uint8_t quantity);

// "Hire/Buy and deploy in city": one unit, noting whether it won the continent.
PurchaseAnswer BuyAndDeployInCity(std::uint16_t row);

// "Hire and take to jet": one employee or jet into the escort; a new jet
// replaces the first jet owned, which is given up.
PurchaseAnswer BuyAndTakeToJet(std::uint16_t row);

}  // namespace vantor
