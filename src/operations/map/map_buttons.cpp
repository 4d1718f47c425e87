#include "operations/map/map_buttons.h"

namespace vantor {
namespace {

MapButtonsUpdate installed = nullptr;

}  // namespace

void UpdateMapButtons() {
  if (installed) installed();
}

void InstallMapButtonsUpdate(MapButtonsUpdate update) { installed = update; }

}  // namespace vantor
