#pragma once
// The game's sounds: clicks and voices from the wave files of the game folder,
// played without waiting. The rules call PlaySoundFile; the desktop layer
// installs the player that reaches the audio device, and until it does (rule
// tests, a program without a desktop) every sound stays silent.

#include <string_view>

namespace vantor::platform {

using SoundSink = void (*)(std::string_view path);

// Starts playing the wave file at `path` and returns at once. The new sound
// replaces one still playing; a path that names no wave file plays nothing.
void PlaySoundFile(std::string_view path);

// Replaces where sounds go; nullptr brings silence back.
void SetSoundSink(SoundSink sink);

}  // namespace vantor::platform
