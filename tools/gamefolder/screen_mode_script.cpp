/*
 * Returns the script as fixed text; its #! line follows the opening of the raw string directly,
 * because it must be the file's first bytes.
 */
#include "screen_mode_script.h"

namespace vantor::gamefolder {

std::string ScreenModeScript() {
  return R"(#!/bin/sh
# Vantor's screen-mode script. The game runs it as
#   vantor.bat /w800 /h600 /b24
# at start, and again at Exit with the size the display had. The display is
# never switched: the game fills whatever screen it is on by enlarging its
# 800 x 600 frame. So the script takes any arguments, changes nothing and
# always ends well.
exit 0
)";
}

}  // namespace vantor::gamefolder
