#pragma once
// The quick-help window's pages: by its Tag, the picture it shows and the
// window's colour around it. Any other Tag shows no new picture and keeps
// the colour.

#include <optional>

#include "core/content/game_files.h"
#include "core/state/colour.h"

namespace vantor {

struct QuickHelpPage {
  const game_files::GameFile* picture = nullptr;  // none: nothing is loaded
  std::optional<Colour> colour;                   // none: the colour stays
};

QuickHelpPage QuickHelpPageOf(int tag);

// The pages the screens open.
namespace QuickHelpTag {
inline constexpr int kMap = 1;
inline constexpr int kCombat = 2;
inline constexpr int kMarket = 3;
inline constexpr int kStatistics = 4;
inline constexpr int kBase = 5;
}  // namespace QuickHelpTag

}  // namespace vantor
