#pragma once
// The character choice: the strip of player characters the player scrolls
// and picks from, the suggested company names, and making the chosen
// character the player's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/table.h"

namespace vantor {

// Word 0 the count, words 1..20 the catalogue ids of the characters offered.
using CharacterListRecord = Table<std::uint16_t, 0, 20>;
CharacterListRecord BuildCharacterList();

// The strip: five 100 x 100 cells from (77, 85), one every 120 pixels.
namespace CharacterStrip {
inline constexpr int kLeft = 67;
inline constexpr int kTop = 80;
inline constexpr int kWidth = 600;
inline constexpr int kHeight = 110;
inline constexpr int kPortrait = 100;
inline constexpr int kGap = 20;
inline constexpr int kInsetX = 10;
inline constexpr int kInsetY = 5;
inline constexpr int kVisible = 5;
}  // namespace CharacterStrip

// The left edge of visible cell p (1..5).
constexpr int CharacterCellLeft(int p) {
  return CharacterStrip::kLeft + CharacterStrip::kInsetX + (CharacterStrip::kPortrait + CharacterStrip::kGap) * (p - 1);
}
inline constexpr int kCharacterCellTop = CharacterStrip::kTop + CharacterStrip::kInsetY;
// The visible cell a press at (x, y) picks; 0 outside the strip.
int CharacterCellAt(int x, int y);

// Whether "<<" (direction 1) or ">>" (direction 2) may move the strip.
inline constexpr int kScrollEarlier = 1;
inline constexpr int kScrollLater = 2;
bool CanScrollCharacters(int offset, const CharacterListRecord& list, int direction);

// The names offered in the combo box.
inline constexpr std::array<std::string_view, 17> kSuggestedCompanyNames = {
    "Maison Aurelle", "Velmont Paris", "Casa Lorenza", "Atelier Noor", "Rivaud & Fils", "Sable Moreau",
    "Ondine Vasari",  "Halden Studio", "Lucien Brava", "Orsolya Vine", "Castel Fiore",  "Duvane Milano",
    "Ilse Marchetti", "Corvin Lane",   "Belrose Haus", "Taviani Nero", "Mirelle Saint",
};

// Makes the character owned-item slot 0 and gives the employees already owned
// (not company objects, not jets) its strength of their kind as experience.
// False, with nothing raised, when the character could not be taken.
bool ApplyCharacter(std::uint16_t id);

// The names as stored: cut to 18 characters.
std::string CutName(std::string_view name);

// The confirmation: the character, the campaign's memory of it, the name
// file and the names in the game state. A name file that cannot be written
// is told in `NameFileError` and the rest goes on. False when the character
// could not be taken: nothing else was done then.
struct ConfirmResult {
  bool Applied = false;
  std::optional<std::string> NameFileError;
};
ConfirmResult ConfirmCharacter(std::uint16_t id, std::string_view playerName, std::string_view companyName);

}  // namespace vantor
