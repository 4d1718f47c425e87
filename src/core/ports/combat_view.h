#pragma once
// How a contest shows itself on the combat screen: card moves, hit effects,
// voices, the headquarters panels, the turn counter and the close of the
// screen. Every wait of an animation happens inside these calls. The contest
// reaches the view through the screen port (Screens().Combat()); its message
// boxes are raised as every other message is (message_request.h).

#include <cstdint>

namespace vantor {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// What the card renderer needs to draw one unit's card.
struct UnitCard {
  std::uint16_t unitId = 0;  // catalogue id
  std::uint8_t strength = 0;
  std::uint16_t slot = 0;  // the player's owned item; 240 + level for an enemy unit
  std::uint8_t side = 0;   // 0 the player's (green), 1 the enemy's (mirrored, red)
  friend bool operator==(const UnitCard&, const UnitCard&) = default;
};

class CombatView {
 public:
  virtual ~CombatView() = default;

  // A catalogue id's voice (or 60000, the click).
  virtual void PlaySound(std::uint16_t soundId) = 0;

  // The card with its names at a screen point; an id of 0 draws nothing.
  virtual void DrawCard(const UnitCard& card, ScreenPoint at) = 0;
  // The unit's two display names in the text band of the card at `at`.
  virtual void DrawCardNames(ScreenPoint at, std::uint16_t unitId) = 0;
  // An empty field: its captured background picture (field number 1..18).
  virtual void DrawFieldBackground(std::uint8_t fieldNumber, ScreenPoint at) = 0;
  // The frame around a field's card square: colour 1 green, else red.
  virtual void DrawFieldFrame(std::uint8_t colour, ScreenPoint at) = 0;

  // Slides a card from one point to another, `step` pixels a step; the card
  // stays drawn at `to`. The place it leaves shows the background of field
  // `leaving` (1..18), or with 0 what lay under the card that an earlier
  // slide left at `from`.
  virtual void MoveCard(const UnitCard& card, ScreenPoint from, ScreenPoint to, int step, std::uint8_t leaving) = 0;
  // Takes away the card that a slide left at `at`: what lay under it shows again.
  virtual void LiftCard(ScreenPoint at) = 0;
  // Six frames of hit-effect row `effectRow` on the card at `at`, `frameMs` apart.
  virtual void AnimateCardHit(const UnitCard& card, ScreenPoint at, int effectRow, int frameMs) = 0;
  // Six frames of hit-effect row `effectRow` on the struck side's headquarters
  // picture (side 1 the player's), then both panels drawn again. The
  // striker's voice is played just before.
  virtual void AnimateHqHit(std::uint8_t struckSide, int effectRow) = 0;
  // One side's headquarters strength, from BattleSetup.
  virtual void DrawHqNumber(std::uint8_t side) = 0;

  // The day and hour panel of the combat screen, from the game clock.
  virtual void DrawDayHour() = 0;
  // The turn counter: "Turn " + turn.
  virtual void ShowTurn(std::uint8_t turn) = 0;
  // Lets the screen repaint; input that arrives meanwhile is dropped.
  virtual void Repaint() = 0;
  // The deploy strip's controls and hints, and the opposite for "FIGHT":
  // hidden when the player fights without a unit to deploy.
  virtual void SetDeployControlsVisible(bool visible) = 0;

  // Closes the combat screen; the close takes effect once the handler returns.
  virtual void CloseScreen() = 0;
};

// The view that shows nothing.
class SilentCombatView : public CombatView {
 public:
  void PlaySound(std::uint16_t) override {}
  void DrawCard(const UnitCard&, ScreenPoint) override {}
  void DrawCardNames(ScreenPoint, std::uint16_t) override {}
  void DrawFieldBackground(std::uint8_t, ScreenPoint) override {}
  void DrawFieldFrame(std::uint8_t, ScreenPoint) override {}
  void MoveCard(const UnitCard&, ScreenPoint, ScreenPoint, int, std::uint8_t) override {}
  void LiftCard(ScreenPoint) override {}
  void AnimateCardHit(const UnitCard&, ScreenPoint, int, int) override {}
  void AnimateHqHit(std::uint8_t, int) override {}
  void DrawHqNumber(std::uint8_t) override {}
  void DrawDayHour() override {}
  void ShowTurn(std::uint8_t) override {}
  void Repaint() override {}
  void SetDeployControlsVisible(bool) override {}
  void CloseScreen() override {}
};

}  // namespace vantor
