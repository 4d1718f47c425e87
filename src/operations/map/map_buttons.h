#pragma once
// The world map enables its nine command buttons only while the player may
// act (MayAct). Rules that take that right away ask the map to show it; the
// map installs how it does, and until then nothing is shown.

namespace vantor {

void UpdateMapButtons();

using MapButtonsUpdate = void (*)();
// nullptr restores the update that shows nothing.
void InstallMapButtonsUpdate(MapButtonsUpdate update);

}  // namespace vantor
