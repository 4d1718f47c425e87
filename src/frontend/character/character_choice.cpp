#include "frontend/character/character_choice.h"

#include <algorithm>

#include "core/rules/owned_items.h"
#include "core/state/game_state.h"
#include "frontend/character/name_file.h"

namespace vantor {

CharacterListRecord BuildCharacterList() {
  CharacterListRecord list;
  const int count = std::min<int>(PlayerCharacterCount, 20);
  for (int i = 1; i <= count; ++i) list[i] = static_cast<std::uint16_t>(i);
  list[0] = static_cast<std::uint16_t>(count);
  return list;
}

int CharacterCellAt(int x, int y) {
  using namespace CharacterStrip;
  if (x < kLeft || x > 656 || y < kTop || y > kTop + kHeight) return 0;
  return (x - 57) / (kPortrait + kGap) + 1;
}

bool CanScrollCharacters(int offset, const CharacterListRecord& list, int direction) {
  if (direction == kScrollEarlier) return offset > 0;
  return offset + CharacterStrip::kVisible < list[0];
}

bool ApplyCharacter(std::uint16_t id) {
  FF_POPUNI_NOVI_MoPR(id, kCharacterMode, 0);
  // Slot 0 is answered for a failure too: the slot itself tells.
  if (id == 0 || MoPR[0].CatalogueId != id) return false;
  const OwnedItem& character = MoPR[0];
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || IsObjectKind(item.Kind)) continue;
    if (item.Kind == 3 && item.SubKind == 2) continue;  // a jet
    if (item.Kind < 1 || item.Kind > 5) continue;       // no strength of that kind
    const int raised = item.Experience + character.Strength[item.Kind];
    item.Experience = static_cast<std::uint16_t>(std::min(raised, 0xFFFF));
  }
  return true;
}

std::string CutName(std::string_view name) { return std::string(name.substr(0, kNameLength)); }

ConfirmResult ConfirmCharacter(std::uint16_t id, std::string_view playerName, std::string_view companyName) {
  ConfirmResult result;
  if (!ApplyCharacter(id)) return result;
  result.Applied = true;
  CampaignProgressRecord& campaign = GameStatus.CampaignProgress;
  if (campaign.CampaignNumber != 0) campaign.ChosenCharacter = id;
  result.NameFileError = WriteNameFile(playerName, companyName);
  GameStatus.PlayerName = CutName(playerName);
  GameStatus.CompanyName = CutName(companyName);
  return result;
}

}  // namespace vantor
