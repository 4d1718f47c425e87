#include "platform/ui/desktop_sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sys/sound.h"

namespace vantor::platform {
namespace {

// Owned by the application object, so it is gone before Qt shuts down even
// when nobody stops it; the guarded pointer then reads null.
QPointer<QSoundEffect> effect;
std::string current;

void PlayOnDevice(std::string_view path) {
  StopSound();  // a new sound cuts off the one playing, even when it is silent itself
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  const QString file = QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
  if (!QFileInfo(file).isFile()) return;
  // QSoundEffect reports itself playing even with no device behind it, so
  // the device list decides.
  if (!AudioDeviceAvailable()) return;
  effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), app);
  effect->setSource(QUrl::fromLocalFile(file));
  effect->play();
  current = std::string(path);
}

}  // namespace

void InstallDesktopSound() { SetSoundSink(PlayOnDevice); }

bool AudioDeviceAvailable() { return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty(); }

std::string CurrentSound() { return effect ? current : std::string(); }

void StopSound() {
  if (effect) {
    effect->stop();
    delete effect.data();
  }
  current.clear();
}

}  // namespace vantor::platform
