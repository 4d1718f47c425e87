#include "platform/sound/sound_module.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Owned by the application object, so it is gone before Qt shuts down even
// when nobody stops it; the guarded pointer then reads null.
QPointer<QSoundEffect> effect;

bool AudioOutputAvailable() { return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty(); }

void Stop() {
  if (effect) {
    effect->stop();
    delete effect.data();
  }
}

void Play(const char* path) {
  Stop();
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), app);
  effect->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path)));
  effect->play();
}

bool HasSound() { return !effect.isNull(); }

constexpr VantorSoundModule kModule{AudioOutputAvailable, Play, Stop, HasSound};

}  // namespace

extern "C" Q_DECL_EXPORT const VantorSoundModule* vantor_sound_module() { return &kModule; }
