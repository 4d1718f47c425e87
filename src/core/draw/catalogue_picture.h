#pragma once
// Where the picture of a catalogue row lies in the game folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// GameFolder + a game path ("\SLI\IL\MR_BUM.BMP"), resolved on disk.
std::string GameFilePath(std::string_view gamePath);

// The row's own picture, "\SLI\ROB\" + folder + "\" + code + ".bin".
std::string CataloguePictureGamePath(std::uint16_t row);

// The file to read for a row's picture: its own when it exists, else the
// blank picture that stands in for every missing one.
std::string CataloguePictureFile(std::uint16_t row);

}  // namespace vantor
