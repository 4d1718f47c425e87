#pragma once
// The click of the buttons and the voices of the persons, played without
// waiting from the game folder's "\EFF\" folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

inline constexpr std::uint16_t kClickSound = 60000;

// The wave file of a sound index: a catalogue row's voice by its kind,
// sub-kind and level, or the click for 60000. Empty when there is none.
std::string_view VoiceFileName(std::uint16_t soundIndex);

// The game path that FF_PLAY_SOUND plays: "\EFF\" + the file name (the
// folder alone when there is no file, which sounds nothing).
std::string SoundPath(std::uint16_t soundIndex);

// Starts the sound and returns at once; a new sound replaces one still playing.
void FF_PLAY_SOUND(std::uint16_t soundIndex);

}  // namespace vantor
