#pragma once
// The hit test over the registered rows of portraits, and what the escort
// strip and a country's strip of employees show.

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_state.h"

namespace vantor {

struct StripHit {
  std::int32_t Strip = 0;  // 0 when nothing was hit
  std::int32_t Slot = 0;
  friend bool operator==(const StripHit&, const StripHit&) = default;
};

// The first strip whose registered cell under (x, y) holds an owned item.
StripHit FF_HIT_TEST(std::int32_t x, std::int32_t y);

// Replaces the cells of a strip: cell n holds slots[n - 1]; the count is the
// number of slots (at most the strip's 30 cells).
void RegisterStripCells(int strip, const std::vector<std::uint16_t>& slots);

// Puts the escort strip and the country strip at their places on the screen.
void PlaceEmployeeStrips();

// Registers the employees a strip shows: strip 1 for the escort (country 0),
// strip 2 for a country. The cells are as wide as the frames are apart, so a
// click answers for the portrait under it.
void RegisterEmployeeStrip(std::uint8_t country, int step, const std::vector<std::uint16_t>& slots);

// How a strip of employees is laid out on the canvas it is drawn on.
struct EmployeeStripLook {
  int x = 0;  // origin
  int y = 0;
  int frames = 0;  // empty frames drawn, at most `most`
  int step = 0;    // pixels from one frame to the next
  int most = 0;    // most portraits shown
  friend bool operator==(const EmployeeStripLook&, const EmployeeStripLook&) = default;
};

// Country 0 is the escort strip; any other country its strip of employees,
// style 0 on the side panel, style 1 on the route form.
EmployeeStripLook EmployeeStripLayout(std::uint8_t country, std::uint8_t style);

// The slots of the employees shown: people (no company objects, no jets)
// whose location is the country (0 the escort), in slot order, at most `most`.
std::vector<std::uint16_t> EmployeeStripSlots(std::uint8_t country, int most);

// Every jet the company owns, in slot order.
std::vector<std::uint16_t> JetSlots();

// The strip's texts.
std::string EscortCaption();   // "  Company Employees in jet:"
std::string CountryCaption();  // "Company Employees in city:"
std::string SeatsLine();       // "Free/Total Seats: " free " / " total
std::string SpeedLine();       // "Speed:" speed "mph"

}  // namespace vantor
