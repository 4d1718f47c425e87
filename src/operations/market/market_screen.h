#pragma once
// What the market screen shows of the market view, as plain functions of
// the state: its preparation when the map opens it, the cells of an offer's
// row, the order of the filter buttons, the purchase buttons of a row, the
// title, the lines that describe a kind, and where its close leads.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/catalogue_entry.h"

namespace vantor {

// The filter the market screen shows and the view row whose offer card is
// on screen.
struct MarketScreenState {
  std::uint16_t MarketFilterCode = 0;
  std::uint16_t MarketSelectedRow = 0;
};
extern MarketScreenState MarketScreen;

// F_BUY's Tag back to 0, the view filled with the company objects, row 1
// chosen. Returns the rows of the view; with none the screen keeps the rows
// it showed before.
std::uint8_t PrepareMarketScreen();

// The filter buttons in the order they are enabled: "All ", "Models",
// "Business", "Jets", "Brand", "Objects", "People", "Docs and Tech".
inline constexpr std::array<std::uint16_t, 8> kMarketFilterOrder = {0, 2, 5, 3, 4, 1678, 1452, 9};

// The texts of an offer's row: its kind, its name, its price and its
// quantity on offer.
struct MarketRowCells {
  std::string Type;
  std::string Name;
  std::string Price;
  std::string Quantity;
  friend bool operator==(const MarketRowCells&, const MarketRowCells&) = default;
};
MarketRowCells MarketCells(const CatalogueEntry& offer);

// The number in the badge column: the offer's strength in the kind that
// counts for it; a jet's strength 3 is its seats.
std::uint16_t MarketBadgeNumber(const CatalogueEntry& offer);

// The experience a new hire of the offer would get on its data card: the
// player character's strength in the offer's kind; none for an object.
std::uint16_t MarketHireExperience(const CatalogueEntry& offer);

// The developer's "LOVA100": a million more cash and starting capital.
void AddDeveloperMoney();

// The badge column's title: "Seats" under the jets filter, else "Strength".
std::string_view MarketStrengthTitle(std::uint16_t filter);

// Which purchase buttons a view row allows: none when sold out (or no row),
// and no jet for a company object.
struct MarketPurchaseButtons {
  bool Deploy = false;
  bool TakeToJet = false;
  friend bool operator==(const MarketPurchaseButtons&, const MarketPurchaseButtons&) = default;
};
MarketPurchaseButtons PurchaseButtonsFor(std::uint16_t row);

// The current city's capital + " Market".
std::string MarketTitle();

// The description of an offer's kind, at most 8 lines; none for the
// kinds without one.
std::vector<std::string> KindDescriptionLines(std::uint8_t kind, std::uint8_t subKind);

// What follows the market's close: nothing when the program closed it (a
// Tag not 0), the end of the mission when it is decided, else the map.
enum class MarketCloseOutcome { Nothing, MissionEnd, Map };
MarketCloseOutcome MarketCloseLeadsTo(int tag);

}  // namespace vantor
