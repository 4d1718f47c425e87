// gamefolder FOLDER: writes the complete game folder the game runs in.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "core/content/catalogue.h"
#include "core/content/settings_data.h"
#include "core/content/world_tables.h"
#include "game_folder.h"
#include "gamefolder/map_pictures.h"
#include "platform/ui/offscreen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    const std::filesystem::path folder = argv[1];
    vantor::platform::OffscreenSession session;
    // The catalogue as the game builds it at start, for its picture codes.
    vantor::FillSettings();
    vantor::FillKindTable();
    vantor::FillCountries(0);
    vantor::BuildCatalogue();
    int files = vantor::gamefolder::WriteGameFolder(folder);
    vantor::gamefolder::WriteMapPictures(folder);
    files += 8;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("gamefolder: %d files in %s (%.1f s)\n", files, folder.string().c_str(), seconds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gamefolder: %s\n", error.what());
    return 1;
  }
  return 0;
}
