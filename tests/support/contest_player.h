#pragma once
// Plays the combat screen and whatever it opens as a player would, from the
// event loop: the announcement accepted or declined, every unit on the strip
// dragged to a free green field, "FIGHT" pressed, and every message box
// clicked away, and so is the daily report. A step queues the next one before it acts, so the modal
// loops a click opens are played too.

#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "combat/engine/battlefield.h"
#include "combat/forms/announcement_form.h"
#include "combat/forms/combat_form.h"
#include "combat/screen/combat_screen.h"
#include "core/state/game_state.h"
#include "frontend/start/form_set.h"
#include "operations/forms/message_box_form.h"
#include "operations/map/game_menu.h"
#include "support/screen_driver.h"

namespace vantor::testing {

class ContestPlayer {
 public:
  enum class Answer { kAccept, kDecline };

  ContestPlayer(FormSet& forms, Answer answer) : forms_(forms), answer_(answer) { Queue(); }
  ~ContestPlayer() { *stopped_ = true; }
  ContestPlayer(const ContestPlayer&) = delete;
  ContestPlayer& operator=(const ContestPlayer&) = delete;

  // Runs once, when the combat screen is up before its announcement.
  std::function<void()> beforeAnnouncement;
  int announcements = 0;
  int boxes = 0;                   // message boxes clicked away
  int reports = 0;                 // daily reports clicked away
  std::function<void()> atReport;  // looks on as each daily report comes up
  int fights = 0;

 private:
  TF_COMBAT& Combat() { return static_cast<TF_COMBAT&>(forms_.Get(FormId::F_COMBAT)); }
  TF_poruka& Announcement() { return static_cast<TF_poruka&>(forms_.Get(FormId::F_poruka)); }
  TF_PORraz& Box() { return static_cast<TF_PORraz&>(forms_.Get(FormId::F_PORraz)); }

  void Queue() {
    auto stopped = stopped_;
    QTimer::singleShot(5, qApp, [this, stopped] {
      if (*stopped) return;
      Queue();
      ++depth_;
      Step();
      --depth_;
    });
  }

  void Step() {
    if (Box().Visible()) {
      TF_PORraz& box = Box();
      ++boxes;
      if (box.bt3.Visible())
        Click(box.bt3);
      else if (box.BT1.Visible())
        Click(box.BT1);
      else
        Click(box, 5, 5);
      return;
    }
    platform::Form& report = forms_.Get(FormId::F_noviDan);
    if (report.Visible()) {
      ++reports;
      if (atReport) atReport();
      Click(report, 100, 100);
      return;
    }
    TF_poruka& p = Announcement();
    if (p.Visible() && !IsGameMenuTag(p.Tag)) {
      if (!seenAnnouncement_) {
        seenAnnouncement_ = true;
        ++announcements;
      }
      if (answer_ == Answer::kAccept && p.bt1.Visible() && p.bt1.Enabled()) {
        Click(p.bt1);
      } else if (answer_ == Answer::kDecline && p.bt2.Visible() && p.bt2.Enabled()) {
        Click(p.bt2);
      } else if (p.BT3.Visible()) {
        Click(p.BT3);
      } else {
        Click(p, 178, 10);  // away from every line and button
      }
      return;
    }
    seenAnnouncement_ = false;
    if (!Combat().Visible()) return;
    if (depth_ == 1 && announcements == 0 && beforeAnnouncement) std::exchange(beforeAnnouncement, nullptr)();
    if (depth_ != 1 || announcements == 0 || Combat().ContestOver()) return;
    // With nothing to deploy the screen goes straight to its "FIGHT" button.
    if (GameStatus.CombatPhase == CombatPhaseCode::kDeploying && Combat().sbtKrajDeploy.Visible()) {
      Deploy();
    } else if (Combat().sbtAttack.Visible() && fights < 30) {
      ++fights;
      Click(Combat().sbtAttack);
    }
  }

  void Deploy() {
    DeployShown();
    for (int i = 0; i < 60 && StripCanScrollRight(); ++i) {
      Click(Combat().sbtSCRdesno);
      DeployShown();
    }
    Click(Combat().sbtKrajDeploy);
  }
  void DeployShown() {
    for (int d = 1; d <= kStripSlots; ++d) {
      const int entry = StripEntryShown(d);
      if (entry == 0 || DeployStrip[entry].Id == 0) continue;
      FieldRef target{};
      ForEachField([&](FieldRef f) {
        if (target.half == 0 && f.half == 1 && FieldAt(f).UnitId == 0) target = f;
      });
      if (target.half == 0) break;
      const ScreenPoint to = PositionOf(FieldAt(target));
      const int x = StripSlotX(d) + 30;
      Press(x, 500);
      Move((x + to.x + 30) / 2, (500 + to.y + 30) / 2, Qt::LeftButton);
      Move(to.x + 30, to.y + 30, Qt::LeftButton);
      Release(to.x + 30, to.y + 30);
    }
  }

  FormSet& forms_;
  Answer answer_;
  int depth_ = 0;
  bool seenAnnouncement_ = false;
  std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
};

}  // namespace vantor::testing
