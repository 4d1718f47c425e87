#include "platform/ui/desktop_sound.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <cstdint>
#include <string>

#include "platform/sys/sound.h"
#include "temp_folder.h"
#include "test_application.h"

namespace vantor::platform {
namespace {

using vantor::testing::TempFolder;

// A short mono wave of 16-bit samples, as the game folder's sounds are.
std::string Wave(std::uint32_t samples) {
  std::string w;
  auto put = [&w](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  w += "RIFF";
  put(36 + 2 * samples, 4);
  w += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  w += "data";
  put(2 * samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) put((i / 25) % 2 ? 0x2000 : 0xE000, 2);
  return w;
}

void LetEventsRun(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class DesktopSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vantor::testing::TestApplication();
    InstallDesktopSound();
    click = folder.Write("EFF/1CLICK.wav", Wave(2205));
    voice = folder.Write("EFF/BUSno-06.wav", Wave(22050));
    damaged = folder.Write("EFF/FAShe-05.wav", "RIFF\x10\0\0\0WAVEjunk");
  }
  void TearDown() override {
    StopSound();
    SetSoundSink(nullptr);
  }

  TempFolder folder;
  std::string click, voice, damaged;
};

// This is the case on a build machine: no audio device at all.
TEST_F(DesktopSoundTest, WithoutAnAudioDeviceEverySoundStaysSilentAndReturnsAtOnce) {
  if (AudioDeviceAvailable()) GTEST_SKIP() << "this machine has an audio device";
  for (int i = 0; i < 50; ++i) {
    for (const std::string& path : {click, voice, damaged, folder.str() + "/EFF/", folder.str() + "/EFF/none.wav"}) {
      PlaySoundFile(path);
      EXPECT_EQ(CurrentSound(), "") << path;
    }
  }
  LetEventsRun(300);  // whatever Qt would have queued runs without harm
  EXPECT_EQ(CurrentSound(), "");
}

TEST_F(DesktopSoundTest, ANewSoundReplacesTheOneThatPlays) {
  if (!AudioDeviceAvailable()) GTEST_SKIP() << "no audio device on this machine";
  PlaySoundFile(voice);
  EXPECT_EQ(CurrentSound(), voice);
  PlaySoundFile(click);
  EXPECT_EQ(CurrentSound(), click);
  PlaySoundFile(click);  // the same sound again starts over
  EXPECT_EQ(CurrentSound(), click);
  LetEventsRun(100);
}

TEST_F(DesktopSoundTest, AMissingFilePlaysNothingAndEndsTheSoundBefore) {
  PlaySoundFile(voice);
  PlaySoundFile(folder.str() + "/EFF/none.wav");
  EXPECT_EQ(CurrentSound(), "");
  PlaySoundFile(folder.str() + "/EFF/");  // a sound without a name: the folder alone
  EXPECT_EQ(CurrentSound(), "");
  LetEventsRun(100);
}

TEST_F(DesktopSoundTest, SoundsAreSilentUntilTheDesktopPlayerIsInstalled) {
  SetSoundSink(nullptr);
  PlaySoundFile(voice);
  EXPECT_EQ(CurrentSound(), "");
}

}  // namespace
}  // namespace vantor::platform
