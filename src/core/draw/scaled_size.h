#pragma once
// Font sizes of the screens grow with the display scale: scaled size n is the
// point size DisplayScale x n, rounded half to even.

#include <cmath>

#include "core/state/game_state.h"

namespace vantor {

inline int ScaledSize(int n) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(Settings.DisplayScale * n));
}

}  // namespace vantor
