#pragma once
// The combat screen for rule tests: records every call and never waits. The
// fake screens (fake_screens.h) hold one and hand it to the contest through
// the port; its message boxes are recorded there, with every other message.

#include <functional>
#include <string>
#include <vector>

#include "core/ports/combat_view.h"

namespace vantor::testing {

class FakeCombatView final : public CombatView {
 public:
  FakeCombatView() = default;
  FakeCombatView(const FakeCombatView&) = delete;
  FakeCombatView& operator=(const FakeCombatView&) = delete;

  struct Call {
    std::string what;  // the method's name
    UnitCard card{};
    ScreenPoint from{};
    ScreenPoint to{};
    int a = 0;  // sound id, field number, colour, step, effect row, side, turn or shown
    int b = 0;  // leaving field or frame time
  };

  void PlaySound(std::uint16_t soundId) override { Record({.what = "sound", .a = soundId}); }
  void DrawCard(const UnitCard& card, ScreenPoint at) override { Record({.what = "card", .card = card, .to = at}); }
  void DrawCardNames(ScreenPoint at, std::uint16_t unitId) override {
    Record({.what = "names", .to = at, .a = unitId});
  }
  void DrawFieldBackground(std::uint8_t fieldNumber, ScreenPoint at) override {
    Record({.what = "background", .to = at, .a = fieldNumber});
  }
  void DrawFieldFrame(std::uint8_t colour, ScreenPoint at) override {
    Record({.what = "frame", .to = at, .a = colour});
  }
  void MoveCard(const UnitCard& card, ScreenPoint from, ScreenPoint to, int step, std::uint8_t leaving) override {
    Record({.what = "move", .card = card, .from = from, .to = to, .a = step, .b = leaving});
  }
  void LiftCard(ScreenPoint at) override { Record({.what = "lift", .to = at}); }
  void AnimateCardHit(const UnitCard& card, ScreenPoint at, int effectRow, int frameMs) override {
    Record({.what = "hit", .card = card, .to = at, .a = effectRow, .b = frameMs});
  }
  void AnimateHqHit(std::uint8_t struckSide, int effectRow) override {
    Record({.what = "hq hit", .a = struckSide, .b = effectRow});
  }
  void DrawHqNumber(std::uint8_t side) override { Record({.what = "hq number", .a = side}); }
  void DrawDayHour() override { Record({.what = "day hour"}); }
  void ShowTurn(std::uint8_t turn) override { Record({.what = "turn", .a = turn}); }
  void Repaint() override {
    Record({.what = "repaint"});
    if (onRepaint) onRepaint();
  }
  void SetDeployControlsVisible(bool visible) override { Record({.what = "deploy controls", .a = visible ? 1 : 0}); }
  void CloseScreen() override {
    Record({.what = "close"});
    ++closes;
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& call : calls) n += call.what == what ? 1 : 0;
    return n;
  }

  std::vector<Call> calls;
  int closes = 0;
  std::function<void()> onRepaint;  // input arriving while the screen repaints

 private:
  void Record(Call call) { calls.push_back(std::move(call)); }
};

}  // namespace vantor::testing
