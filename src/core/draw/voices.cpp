#include "core/draw/voices.h"

#include "core/content/game_files.h"
#include "core/state/game_state.h"
#include "platform/sys/game_path.h"
#include "platform/sys/sound.h"

namespace vantor {
namespace {

using game_files::FileName;

// The voice of a person by catalogue kind x 10 + sub-kind; some voices
// change with the level (ZV 1, 2, 3), the others are one voice for all levels.
struct Voice {
  int key;
  std::string_view anyLevel;
  std::string_view level1;
  std::string_view level2;
  std::string_view level3;
};

// clang-format off
constexpr Voice kVoices[] = {
    // key  every level                              ZV 1                              ZV 2                              ZV 3
    {21, {},                                  FileName(game_files::kVoiceFasSX1),   FileName(game_files::kVoiceFasSX2),   FileName(game_files::kVoiceFasAH1)},
    {22, {},                                  FileName(game_files::kVoiceFasAH2),   FileName(game_files::kVoiceFasAH3),   FileName(game_files::kVoiceFasAH3)},
    {27, FileName(game_files::kVoiceFasHe),   {}, {}, {}},
    {28, FileName(game_files::kVoiceFasWow),  {}, {}, {}},
    {41, FileName(game_files::kVoiceBrandLala), {}, {}, {}},
    {42, {},                                  FileName(game_files::kVoiceBrandDono), FileName(game_files::kVoiceBrandYea), FileName(game_files::kVoiceBrandYea)},
    {43, FileName(game_files::kVoiceBrandMm), {}, {}, {}},
    {44, FileName(game_files::kVoiceBrandWow), {}, {}, {}},
    {51, FileName(game_files::kVoiceBusBusy), {}, {}, {}},
    {52, FileName(game_files::kVoiceBusNo),   {}, {}, {}},
    {53, FileName(game_files::kVoiceBusWhat), {}, {}, {}},
    {54, FileName(game_files::kVoiceBusThink), {}, {}, {}},
};
// clang-format on

std::string_view VoiceOf(const Voice& voice, int level) {
  if (!voice.anyLevel.empty()) return voice.anyLevel;
  switch (level) {
    case 1:
      return voice.level1;
    case 2:
      return voice.level2;
    case 3:
      return voice.level3;
    default:
      return {};
  }
}

}  // namespace

std::string_view VoiceFileName(std::uint16_t soundIndex) {
  if (soundIndex == kClickSound) return FileName(game_files::kClickSound);
  // Indexes past the catalogue have no voice.
  if (soundIndex > kClickSound || !CatalogueTable::Holds(soundIndex)) return {};
  const CatalogueEntry& row = RO[soundIndex];
  const int key = row.CatalogueKind * 10 + row.SubKind;
  for (const Voice& voice : kVoices) {
    if (voice.key == key) return VoiceOf(voice, row.ZV);
  }
  return {};
}

std::string SoundPath(std::uint16_t soundIndex) {
  return std::string(game_files::kSoundFolder) + std::string(VoiceFileName(soundIndex));
}

void FF_PLAY_SOUND(std::uint16_t soundIndex) {
  platform::PlaySoundFile(platform::ResolveGamePath(GameFolder, SoundPath(soundIndex)));
}

}  // namespace vantor
