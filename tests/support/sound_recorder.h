#pragma once
// The sounds played while it lives, written down instead of played.

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/sound.h"

namespace vantor::testing {

class SoundRecorder {
 public:
  SoundRecorder() {
    Played().clear();
    platform::SetSoundSink(Record);
  }
  ~SoundRecorder() { platform::SetSoundSink(nullptr); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The wave files' paths, first played first.
  const std::vector<std::string>& Paths() const { return Played(); }

 private:
  // The sink is a plain function: what it writes lives here.
  static std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
  }
  static void Record(std::string_view path) { Played().emplace_back(path); }
};

}  // namespace vantor::testing
