/*
 * Turns a game file's table entry into 16-bit mono samples at kSoundRate. SoundFor is the way in:
 * it matches the file by path, computes the click directly, and looks a voice up in kVoices. A
 * voice is first asked of a child espeak-ng process and hummed if that yields nothing. Either
 * result then passes through Tidy, which trims, levels and fades it, so both sources come out
 * equally loud.
 */
#include "sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "dice.h"

extern char** environ;

namespace vantor::gamefolder {
namespace {

namespace gf = game_files;

constexpr double kPi = 3.14159265358979;
constexpr double kPeak = 0.3;  // about -10 dB: quiet enough to hear often

struct Voice {
  const gf::GameFile* file;
  const char* words;
  const char* voice;  // espeak-ng voice and variant
  // Also sets the base frequency of the hum when there is no speech.
  int pitch;          // 0..99
  int speed;          // words a minute
};

// The words each file's name suggests, in a voice that fits who says it.
const Voice kVoices[] = {
    {&gf::kVoiceFasSX1, "sexy", "en+f3", 65, 130},
    {&gf::kVoiceFasSX2, "so sexy", "en+f4", 70, 140},
    {&gf::kVoiceFasAH1, "aah", "en+f2", 60, 120},
    {&gf::kVoiceFasAH2, "ahh", "en+f5", 70, 120},
    {&gf::kVoiceFasAH3, "oh, ah", "en+f3", 75, 150},
    {&gf::kVoiceFasHe, "he he", "en+f4", 85, 190},
    {&gf::kVoiceFasWow, "wow", "en+f2", 70, 130},
    {&gf::kVoiceBrandLala, "la la la", "en+f3", 90, 200},
    {&gf::kVoiceBrandDono, "I don't know", "en+m3", 55, 170},
    {&gf::kVoiceBrandYea, "yeah", "en+m2", 50, 140},
    {&gf::kVoiceBrandMm, "hmm", "en+f1", 45, 110},
    {&gf::kVoiceBrandWow, "wow", "en+m4", 55, 140},
    {&gf::kVoiceBusBusy, "I'm busy", "en+m3", 40, 170},
    {&gf::kVoiceBusNo, "no", "en+m1", 35, 140},
    {&gf::kVoiceBusWhat, "what?", "en+m2", 45, 160},
    {&gf::kVoiceBusThink, "let me think", "en+m7", 40, 160},
};

// espeak-ng's wave on its standard output: 16-bit mono at 22050 Hz.
std::vector<std::int16_t> Speak(const Voice& v, bool& spoken) {
  // Cleared first, so every early return below counts as a failure and the caller falls back to
  // Hum.
  spoken = false;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string pitch = std::to_string(v.pitch);
  std::string speed = std::to_string(v.speed);
  std::vector<std::string> args = {"espeak-ng", "-v", v.voice, "-p", pitch, "-s", speed, "--stdout", v.words};
  // The pointers refer into the strings of args, so args must stay unchanged until the spawn call
  // has returned. The list has to end in a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading. While it stays open, read never reports
  // the end of the stream and the loop below would hang.
  close(pipeFds[1]);
  std::vector<std::uint8_t> bytes;
  if (started == 0) {
    unsigned char buffer[8192];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  }
  close(pipeFds[0]);
  if (started != 0) return {};
  int status = 0;
  // Waiting comes after the pipe is drained: a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  // Find the data chunk of the RIFF wave.
  std::size_t at = 12;
  // Chunks follow the 12-byte RIFF header, each with a four-letter name and a little-endian 32-bit
  // size.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size =
        bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | static_cast<std::uint32_t>(bytes[at + 7]) << 24;
    if (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                   "data")) {
      // espeak-ng streams with an open-ended size: take what arrived.
      const std::size_t end = std::min(bytes.size(), at + 8 + std::min<std::size_t>(size, bytes.size()));
      std::vector<std::int16_t> samples;
      // Stops before an odd last byte, which would be half a sample.
      for (std::size_t i = at + 8; i + 1 < end; i += 2) {
        samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
      }
      spoken = !samples.empty();
      return samples;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1u);
  }
  return {};
}

// A soft hum of the words' length, when no speech synthesiser is there.
std::vector<std::int16_t> Hum(const Voice& v) {
  // "no" gives 0.32 s and "let me think" 1.02 s, both within the 1.2 s that SoundFor allows.
  const double seconds = 0.18 + 0.07 * static_cast<double>(std::string_view(v.words).size());
  const double f0 = 110 + v.pitch * 2.2;
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kSoundRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double glide = f0 * (1.0 + 0.15 * std::sin(2 * kPi * 2.5 * t));
    const double s =
        std::sin(2 * kPi * glide * t) + 0.4 * std::sin(4 * kPi * glide * t) + 0.2 * std::sin(6 * kPi * glide * t);
    // The three partials sum to at most 1.6, so the value stays within 12800 and fits 16 bits.
    // Tidy sets the final level.
    out[i] = static_cast<std::int16_t>(std::lround(s * 8000));
  }
  return out;
}

// Cut the silence around the words, fade the ends, keep it short and quiet.
std::vector<std::int16_t> Tidy(std::vector<std::int16_t> samples, double longest) {
  const auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > 400; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // base() points one past the last loud sample, so the range keeps that sample. With no loud
  // sample, first is the end and last the beginning, and the result is empty.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  if (first >= last) return {};
  std::vector<std::int16_t> cut(first, last);
  cut.resize(std::min(cut.size(), static_cast<std::size_t>(longest * kSoundRate)));
  int peak = 1;
  for (const std::int16_t s : cut) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // Brings the loudest sample to about 9830, raising quiet speech as well as lowering loud: a peak
  // of 12800 gives a gain of about 0.77.
  const double gain = kPeak * 32767.0 / peak;
  // 110 samples, about 5 ms, so that the cut edges don't click.
  const std::size_t fade = kSoundRate / 200;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    double g = gain;
    if (i < fade) g *= static_cast<double>(i) / fade;
    if (cut.size() - i < fade) g *= static_cast<double>(cut.size() - i) / fade;
    cut[i] = static_cast<std::int16_t>(std::lround(cut[i] * g));
  }
  // A short breath of silence on either side.
  std::vector<std::int16_t> out(kSoundRate / 50, 0);
  out.insert(out.end(), cut.begin(), cut.end());
  out.insert(out.end(), kSoundRate / 50, 0);
  return out;
}

}  // namespace

std::vector<std::int16_t> ClickSound() {
  // A dry tick: two bright partials and a little noise, gone within 30 ms.
  Dice dice(1);
  // 661 samples; multiplying before dividing keeps the integer rounding small.
  const std::size_t n = kSoundRate * 3 / 100;
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    // The rise takes about one sample, starting from zero. By 30 ms the decay is down to about
    // 0.0004, so the end needs no fade.
    const double envelope = std::exp(-t * 260) * std::min(1.0, t * 20000);
    const double s =
        0.55 * std::sin(2 * kPi * 2300 * t) + 0.3 * std::sin(2 * kPi * 4700 * t) + 0.35 * (dice.Unit() * 2 - 1);
    // The weights above add up to 1.2, so the sum is clamped before it is scaled to the same peak
    // as the voices.
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s * envelope, -1.0, 1.0) * kPeak * 32767));
  }
  return out;
}

std::vector<std::int16_t> SoundFor(const gf::GameFile& file) {
  if (file.path == gf::kClickSound.path) return ClickSound();
  for (const Voice& v : kVoices) {
    if (v.file->path != file.path) continue;
    bool spoken = false;
    std::vector<std::int16_t> samples = Speak(v, spoken);
    if (!spoken) {
      // Static, so the warning appears once per run rather than for each voice.
      static bool warned = false;
      if (!warned) std::fprintf(stderr, "gamefolder: espeak-ng did not speak; the voices are hummed instead\n");
      warned = true;
      samples = Hum(v);
    }
    std::vector<std::int16_t> tidy = Tidy(std::move(samples), 1.2);
    // Speech that never rises above Tidy's threshold comes back empty, so it is replaced by the
    // hum too.
    if (tidy.empty()) tidy = Tidy(Hum(v), 1.2);
    return tidy;
  }
  // A path that is neither the click nor in kVoices is an error, not a silent sound.
  throw std::runtime_error("No sound for " + std::string(file.path));
}

}  // namespace vantor::gamefolder
