#include "platform/ui/sound_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "platform/sound/sound_module.h"

#ifndef VANTOR_SOUND_MODULE_NAME
#define VANTOR_SOUND_MODULE_NAME "libvantor_sound.so"
#endif

namespace vantor::platform {

std::vector<std::string> SoundModulePlaces() {
  std::vector<std::string> places;
  if (QCoreApplication::instance()) {
    places.push_back(QDir(QCoreApplication::applicationDirPath()).filePath(VANTOR_SOUND_MODULE_NAME).toStdString());
  }
#ifdef VANTOR_SOUND_MODULE_BUILT
  if (places.empty() || QFileInfo(QString::fromStdString(places.front())) != QFileInfo(VANTOR_SOUND_MODULE_BUILT)) {
    places.push_back(VANTOR_SOUND_MODULE_BUILT);
  }
#endif
  return places;
}

SoundModuleLoad LoadSoundModule(const std::vector<std::string>& places) {
  using Entry = const VantorSoundModule* (*)();
  SoundModuleLoad load;
  for (const std::string& place : places) {
    const QString file = QString::fromStdString(place);
    if (!QFileInfo(file).isFile()) {
      if (load.error.empty()) load.error = "cannot find the sound module " + place;
      continue;
    }
    QLibrary library(file);
    if (!library.load()) {
      load.error = library.errorString().toStdString();
      continue;
    }
    const auto entry = reinterpret_cast<Entry>(library.resolve(kSoundModuleEntry));
    load.module = entry ? entry() : nullptr;
    if (load.module) {
      load.error.clear();
      return load;
    }
    load.error = place + " is no sound module: it has no " + kSoundModuleEntry;
  }
  if (places.empty()) load.error = "nowhere to look for the sound module";
  return load;
}

}  // namespace vantor::platform
