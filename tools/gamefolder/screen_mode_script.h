#pragma once
// "\BIN\AUT\vantor.bat": the script the start-up runs with the size the game
// wants, and at exit with the size the display had. The player's display is
// left as it is: the game fills any screen by enlarging its own frame.

#include <string>

namespace vantor::gamefolder {

std::string ScreenModeScript();

}  // namespace vantor::gamefolder
