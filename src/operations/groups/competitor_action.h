#pragma once
// The competition's move of the day: in one country where the company is
// known but not strong, and has no object of its own, the competitors win
// back some of the brand.

#include <cstdint>

namespace vantor {

struct CompetitorAction {
  std::uint8_t Country = 0;  // 0 = no action today
  std::int32_t Points = 0;   // brand points lost there
  friend bool operator==(const CompetitorAction&, const CompetitorAction&) = default;
};

// The countries that may be hit: brand 10..79 % and none of the company's
// objects; one is drawn, then 8..26 points, and the action stands with 34
// chances in 100. A standing action lowers the country's base brand points,
// never below 1 when it would go negative.
CompetitorAction FF_PICK_COMPETITOR_ACTION();

}  // namespace vantor
