#pragma once
// The game folder that the build's generator wrote for the tests (a CTest
// fixture writes it before the game's test programs run), as the game
// reads it: GameFolder points there and the shared pictures are loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/draw/load_pictures.h"
#include "core/state/game_state.h"
#include "platform/sys/game_path.h"

#ifndef VANTOR_GAME_FOLDER
#error "VANTOR_GAME_FOLDER names the generated game folder"
#endif

namespace vantor::testing {

inline std::string GeneratedGameFolder() { return VANTOR_GAME_FOLDER; }

// The file a game path names in the generated folder.
inline std::string GeneratedFile(std::string_view gamePath) {
  return platform::ResolveGamePath(GeneratedGameFolder(), gamePath);
}

// Points the game at the generated folder and loads the shared pictures;
// fails the test when the folder was not generated (run the tests through CTest).
inline void UseGeneratedGameFolder() {
  ASSERT_TRUE(std::filesystem::is_directory(GeneratedGameFolder()))
      << "no game folder at " << GeneratedGameFolder() << ": run the tests through ctest";
  GameFolder = GeneratedGameFolder();
  LoadSharedPictures();
  ASSERT_TRUE(SharedPictureProblems().empty()) << SharedPictureProblems().front();
}

// A game folder of a test's own in `folder`: the generated pictures, sounds
// and help linked in, and an empty name folder (BIN/BAZ) for what the test writes.
inline void LinkGeneratedGameFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(GeneratedGameFolder())) {
    if (entry.path().filename() == "BIN") continue;
    std::filesystem::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  std::filesystem::create_directories(folder / "BIN" / "BAZ");
}

}  // namespace vantor::testing
