#include "combat/engine/combat_view.h"

namespace vantor {
namespace {

class NoCombatView final : public CombatView {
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
  int ShowMessageBox() override { return 0; }
  void CloseScreen() override {}
};

NoCombatView noView;
CombatView* current = &noView;

}  // namespace

void InstallCombatView(CombatView* view) { current = view ? view : &noView; }

CombatView& CombatScreen() { return *current; }

}  // namespace vantor
