#pragma once
// Stand-ins until the drawing library lands.

#include <cmath>
#include <cstdint>

#include "core/content/game_files.h"
#include "core/state/game_state.h"
#include "platform/sys/game_path.h"
#include "platform/sys/sound.h"

namespace vantor {

inline constexpr std::int32_t kClickSound = 60000;

inline void FF_PLAY_SOUND(std::int32_t index) {
  if (index == kClickSound)
    platform::PlaySoundFile(platform::ResolveGamePath(GameFolder, game_files::kClickSound.path));
}

inline int ScaledSize(int n) { return static_cast<int>(std::nearbyint(Settings.DisplayScale * n)); }

}  // namespace vantor
