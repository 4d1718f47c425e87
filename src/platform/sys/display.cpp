/*
 * Reads the display mode from the installed source first, then the desktop's, else returns zeros;
 * both pointers are borrowed and must outlive their use.
 */
#include "platform/sys/display.h"

namespace vantor::platform {
namespace {

DisplaySource* desktopDisplay = nullptr;
DisplaySource* installed = nullptr;

}  // namespace

void SetDesktopDisplay(DisplaySource* desktop) { desktopDisplay = desktop; }

void InstallDisplaySource(DisplaySource* source) { installed = source; }

DisplayMode CurrentDisplayMode() {
  if (installed) return installed->Mode();
  return desktopDisplay ? desktopDisplay->Mode() : DisplayMode{};
}

}  // namespace vantor::platform
