#pragma once
// The sound player of the desktop: the game's wave files on the audio device,
// one at a time. Without an audio device every sound stays silent at once,
// with no wait, hang or error.

#include <string>

namespace vantor::platform {

// Sends PlaySoundFile (platform/sys/sound.h) to the audio device. Needs the
// application object; called once at program start.
void InstallDesktopSound();

// Whether the desktop has an audio output at the moment.
bool AudioDeviceAvailable();

// The file of the sound last started on the audio device; empty when the
// last call stayed silent (no device, no such file) or the sound was stopped.
std::string CurrentSound();

// Stops the sound that plays, if any.
void StopSound();

}  // namespace vantor::platform
