#include "platform/ui/desktop_sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/sound/sound_module.h"
#include "platform/sys/sound.h"
#include "platform/ui/sound_module_loader.h"

namespace vantor::platform {
namespace {

// The sound module, loaded at the first call that needs the audio device:
// nothing at the menu plays, so the game starts without Qt Multimedia.
const VantorSoundModule* module = nullptr;
bool moduleTried = false;
std::string current;

const VantorSoundModule* Module() {
  if (!moduleTried && QCoreApplication::instance()) {
    moduleTried = true;
    const SoundModuleLoad load = LoadSoundModule(SoundModulePlaces());
    module = load.module;
    if (!module) {
      std::fprintf(stderr, "Vantor plays no sounds: %s\n", load.error.c_str());
      std::fflush(stderr);
    }
  }
  return module;
}

void PlayOnDevice(std::string_view path) {
  StopSound();  // a new sound cuts off the one playing, even when it is silent itself
  if (!QCoreApplication::instance()) return;
  const std::string name(path);
  if (name.find('\0') != std::string::npos) return;  // names no file
  if (!QFileInfo(QString::fromLocal8Bit(name.c_str())).isFile()) return;
  // A sound effect reports itself playing even with no device behind it, so
  // the device list decides.
  if (!AudioDeviceAvailable()) return;
  module->play(name.c_str());
  current = name;
}

}  // namespace

void InstallDesktopSound() { SetSoundSink(PlayOnDevice); }

bool AudioDeviceAvailable() {
  const VantorSoundModule* sound = Module();
  return sound && sound->audio_output_available();
}

std::string CurrentSound() { return module && module->has_sound() ? current : std::string(); }

void StopSound() {
  if (module) module->stop();
  current.clear();
}

}  // namespace vantor::platform
