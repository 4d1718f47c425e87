#pragma once
// The sound module: the one piece of the game on Qt Multimedia, a shared
// module of its own that the desktop layer loads at the first sound, so that
// a game nobody hears yet keeps the audio libraries out of its memory and its
// start. Its one entry point gives a table of plain functions.

extern "C" {

struct VantorSoundModule {
  // Whether the desktop has an audio output at the moment.
  bool (*audio_output_available)();
  // Plays the wave file at `path` (local 8-bit encoding) on the default
  // output and returns at once; stops the sound before it first. The effect
  // belongs to the application object, which must exist.
  void (*play)(const char* path);
  // Stops the sound that plays, if any.
  void (*stop)();
  // Whether the last sound started is still there (not stopped, the
  // application object not gone).
  bool (*has_sound)();
};

}  // extern "C"

namespace vantor::platform {

// The name of the module's entry point, a `const VantorSoundModule* (*)()`.
inline constexpr char kSoundModuleEntry[] = "vantor_sound_module";

}  // namespace vantor::platform
