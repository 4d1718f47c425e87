#pragma once
// The two game folders the test fixture generated, and small readings of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/game_path.h"

namespace vantor::testing {

inline std::filesystem::path GeneratedFolder() { return VANTOR_GAME_FOLDER_A; }
inline std::filesystem::path SecondGeneratedFolder() { return VANTOR_GAME_FOLDER_B; }

// The file a game path names in the generated folder, found as the game finds it.
inline std::string GeneratedFile(std::string_view gamePath) {
  return platform::ResolveGamePath(GeneratedFolder().string(), gamePath);
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace vantor::testing
