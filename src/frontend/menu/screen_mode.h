#pragma once
// The game is drawn for an 800 x 600 display. At the first start of the menu
// it measures the display and, when the size differs, has the game folder's
// script "\BIN\AUT\vantor.bat" switch it; Exit switches it back. The display
// and the program start are the platform's (platform/sys), so tests replace
// both; the screen-mode form shows the notice through the screen port.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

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
// 800 x 600 when needed, while the screen-mode form (F0_KARA) shows the
// notice. When the switch cannot start, asks the player to switch by hand,
// closes the screen-mode form and the map and answers false: the program
// must end.
bool CheckScreenMode();

// Whether the screen-mode form shows its notice: the display found at start
// is being switched to 800 x 600.
bool ScreenModeNoticeShown();

// At Exit: puts back the mode that was found at start, when it was changed.
void RestoreScreenMode();

}  // namespace vantor
