#include "platform/sys/sound.h"

namespace vantor::platform {
namespace {

void Silence(std::string_view) {}

SoundSink sink = Silence;

}  // namespace

void PlaySoundFile(std::string_view path) { sink(path); }

void SetSoundSink(SoundSink newSink) { sink = newSink ? newSink : Silence; }

}  // namespace vantor::platform
