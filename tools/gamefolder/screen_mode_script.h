#pragma once
// "\BIN\AUT\vantor.bat": the script the start-up runs to put the display at
// the size the game wants, and at exit to put it back.

#include <string>

namespace vantor::gamefolder {

std::string ScreenModeScript();

}  // namespace vantor::gamefolder
