#pragma once
// The game is drawn for an 800 x 600 display. At the first start of the menu
// it measures the display and, when the size differs, has the game folder's
// script "\BIN\AUT\vantor.bat" switch it; Exit switches it back. The display
// and the way the script is started can be replaced, so tests need neither.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/start_program.h"
#include "platform/ui/display.h"

namespace vantor {

namespace platform {
class Form;
}

using DisplayReader = std::function<platform::DisplayMode()>;
using ProgramStarter =
    std::function<platform::StartResult(const std::string& program, const std::vector<std::string>& arguments)>;

// An empty function brings back the real display or the real program start.
void SetDisplayReader(DisplayReader reader);
void SetProgramStarter(ProgramStarter starter);

// Font scale for the desktop's resolution: screens set for large fonts (up to
// 120 pixels per inch) get smaller fonts, so the texts keep their room.
double DisplayScaleFor(std::int32_t pixelsPerInch);

// The number of colours of a depth, 1 shl bits; a depth of 31 bits or more
// saturates at the largest value the saved mode holds.
std::int32_t ColoursForBits(std::int32_t bits);

// The script's arguments: "/w800", "/h600", "/b24". Written after one blank
// each they read " /w800 /h600 /b24".
std::vector<std::string> ScreenModeArguments(std::int32_t width, std::int32_t height, std::int32_t bits);

// Starts the script with the size and depth; true once it started (it is not
// waited for). When it cannot start, says so in a message box.
bool RunScreenModeBatch(std::int32_t width, std::int32_t height, std::int32_t bits);
// The colours are kept with the mode but the script does not take them.
bool ChangeScreenMode(std::int32_t width, std::int32_t height, std::int32_t colours, std::int32_t bits);

// Measures the display, keeps its mode in Settings and switches it to
// 800 x 600 when needed, writing the notice on `notice` (the screen-mode
// form). When the switch cannot start, asks the player to switch by hand and
// ends the program.
void CheckScreenMode(platform::Form& notice);

// At Exit: puts back the mode that was found at start, when it was changed.
void RestoreScreenMode();

}  // namespace vantor
