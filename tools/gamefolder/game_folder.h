#pragma once
// Writes the game folder: every picture, sound, help page and script of the
// file table, the catalogue's pictures, and the empty folders the game
// writes into. The map pictures come from WriteMapPictures.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantor::gamefolder {

// The file system path of a game path ("\SLI\IL\MR_BUM.BMP") under `folder`.
std::filesystem::path OnDisk(const std::filesystem::path& folder, std::string_view gamePath);

// Needs the catalogue built (BuildCatalogue) and an OffscreenSession alive.
// Answers how many files it wrote. Files already there are replaced; saved
// games, score tables and the name file are left as they are.
int WriteGameFolder(const std::filesystem::path& folder);

}  // namespace vantor::gamefolder
