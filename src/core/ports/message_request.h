#pragma once
// How a rule asks the player through the message box, the one way a message
// is raised: the type and its two parameters go into
// GameStatus.MessageRequest, the box (F_PORraz) is shown modally through the
// screen port, and its Tag is the answer. The message texts read the same
// type numbers from the table below.

#include <cstdint>

namespace vantor {

// The message types the game raises.
namespace MessageTypeCode {
inline constexpr std::int32_t kSellOrDismiss = 10;
inline constexpr std::int32_t kNoCargoSpaceLeft = 15;
inline constexpr std::int32_t kOnlyCargoJet = 16;
inline constexpr std::int32_t kStaffInCity = 17;
inline constexpr std::int32_t kContinentBranded = 18;
inline constexpr std::int32_t kOscarWon = 19;
inline constexpr std::int32_t kRecover = 20;
inline constexpr std::int32_t kBrandRaised = 21;
inline constexpr std::int32_t kObjectsFull = 23;
inline constexpr std::int32_t kStaffFull = 24;
inline constexpr std::int32_t kNotEnoughMoney = 25;
inline constexpr std::int32_t kObjectFirst = 26;
inline constexpr std::int32_t kNoJetInCity = 27;
inline constexpr std::int32_t kSalesReachProduction = 28;
inline constexpr std::int32_t kSalesWouldPassProduction = 29;
inline constexpr std::int32_t kOscarAlreadyWon = 30;
inline constexpr std::int32_t kShowAlreadyWon = 31;
inline constexpr std::int32_t kCampaignAlreadyWon = 32;
inline constexpr std::int32_t kAbout = 100;
inline constexpr std::int32_t kEnemyRetreated = 105;
inline constexpr std::int32_t kEnemyLeftCity = 110;
inline constexpr std::int32_t kLastTurnOver = 115;
inline constexpr std::int32_t kOutOfBusiness = 201;
inline constexpr std::int32_t kObjectLost = 202;
inline constexpr std::int32_t kNextCampaignLevel = 240;
inline constexpr std::int32_t kCampaignEnd = 241;
}  // namespace MessageTypeCode

// The message box's Tag once it has closed.
namespace MessageAnswer {
inline constexpr int kOk = 0;  // OK, or closed by a click
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;
}  // namespace MessageAnswer

// Shows the message box for the request; its answer (MessageAnswer), 0
// without screens.
int ShowMessageRequest(std::int32_t type, std::int32_t p1 = 0, std::int32_t p2 = 0);

}  // namespace vantor
