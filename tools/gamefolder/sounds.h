#pragma once
// The game's sounds: a synthesised click for every button, and the short
// voices of the persons, spoken at build time by espeak-ng and made quiet and
// tight. Without espeak-ng a hummed tone of the same length stands in.

#include <cstdint>
#include <vector>

#include "core/content/game_files.h"

namespace vantor::gamefolder {

inline constexpr int kSoundRate = 22050;

std::vector<std::int16_t> ClickSound();
// The samples of one sound file of the table.
std::vector<std::int16_t> SoundFor(const game_files::GameFile& file);

}  // namespace vantor::gamefolder
