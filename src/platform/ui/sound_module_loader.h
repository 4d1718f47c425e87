#pragma once
// Finds and loads the sound module (platform/sound/sound_module.h). Once
// loaded it stays loaded: the application object owns its effects until the
// end.

#include <string>
#include <vector>

struct VantorSoundModule;

namespace vantor::platform {

struct SoundModuleLoad {
  const VantorSoundModule* module = nullptr;  // null when it could not be loaded
  std::string error;                          // then why, naming the file
};

// Where the module is looked for, in this order: next to the running
// program, then where the build puts it (test programs and benches run from
// other folders). Needs the application object.
std::vector<std::string> SoundModulePlaces();

// Loads the module from the first of `places` that holds one that loads.
SoundModuleLoad LoadSoundModule(const std::vector<std::string>& places);

}  // namespace vantor::platform
