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

}  // namespace vantor::testing
