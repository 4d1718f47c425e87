#include "frontend/tutorial/quick_help.h"

namespace vantor {

QuickHelpPage QuickHelpPageOf(int tag) {
  const game_files::GameFile* picture = game_files::QuickHelpPage(tag);
  if (picture == nullptr) return {};
  // The map's and the market's pages stand on navy, the others on yellow.
  const bool navy = tag == QuickHelpTag::kMap || tag == QuickHelpTag::kMarket;
  return {picture, navy ? colours::kNavy : colours::kYellow};
}

}  // namespace vantor
