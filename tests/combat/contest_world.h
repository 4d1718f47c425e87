#pragma once
// A built world with the player's character in Mexico City, on a pinned
// clock, for the rules that set up contests and act on their outcomes.

#include <cstdint>

#include "core/rules/location_picker.h"
#include "core/rules/owned_items.h"
#include "core/started_world.h"
#include "core/state/game_state.h"
#include "core/state/life_cycle.h"

namespace vantor::testing {

inline constexpr std::uint8_t kMexico = 11;    // "Mexico City", economy 3
inline constexpr std::uint8_t kJapan = 28;     // "Tokyo", economy 5
inline constexpr std::uint8_t kPakistan = 23;  // "Islamabad", economy 1
inline constexpr std::uint16_t kCharacterRow = 1;
inline constexpr std::uint16_t kWithdrawnDirector = 41;  // a competition person who leads test groups

class ContestWorld : public StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    ClearGroups();
    GameStatus.CurrentCountry = kMexico;
    GameStatus.PlayerName = "Tester";
    GameStatus.GameClock = {12, 9, 30, 0};
    FF_POPUNI_NOVI_MoPR(kCharacterRow, kCharacterMode, kMexico);
    OwnedItem& character = MoPR[0];
    character.Strength[2] = 11;
    character.Strength[4] = 12;
    character.Strength[5] = 13;
  }

  // A company object of that kind in the country's next free base slot; its slot.
  static std::uint8_t OwnObject(std::uint8_t country, std::uint8_t kind, std::uint8_t subKind = 1) {
    const std::uint16_t row = FF_FIND_FREE_OBJECT(country, kind, subKind);
    return ff_FORMIRAJ_BAZU(country, row);
  }

  // A group led by a competition director, with one stack of two deputies.
  static CompetitorGroup& Group(int g, std::uint8_t kind, std::uint8_t location, std::uint8_t aggressive) {
    CompetitorGroup& group = Groups[g];
    group.CombatKind = kind;
    group.Leader = kWithdrawnDirector;
    group.Location = location;
    group.Aggressive = aggressive;
    group.Stacks[1].Count = 2;
    group.Stacks[1].Kind = 5;
    group.Stacks[1].SubKind = 2;
    group.Stacks[1].Ids[1] = 55;
    group.Stacks[1].Ids[2] = 56;
    return group;
  }
};

}  // namespace vantor::testing
