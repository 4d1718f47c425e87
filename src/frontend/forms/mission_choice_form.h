#pragma once
// The mission or campaign choice, opened by the main menu with Tag 1
// (missions) or 100 (campaigns): the list, the details of the highlighted
// mission, and "Select", which starts the choice and leaves for the
// character choice. There is no way back to the menu.

#include <optional>

#include "frontend/missions/mission_list.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/string_grid.h"

namespace vantor {

class TF_SCEN final : public platform::Form {
 public:
  TF_SCEN();

  platform::Label lbSelScenSenka{*this};  // the title's shadow, under
  platform::Label lbSelect{*this};
  platform::StringGrid DGsc1{*this};
  platform::Button btSELECT{*this};
  platform::Button btMINIMIZE{*this};

  // The list as filled at the last activation.
  const MissionList& List() const { return list_; }
  int SelectedMissionRow() const { return selectedMissionRow_; }

 private:
  void FormActivate();
  void FormPaint();
  void FormClose();
  void DGsc1DrawCell(int col, int row, const platform::Rect& rect);
  void DGsc1SelectCell(int col, int row);
  void btSELECTClick();
  void btMINIMIZEClick();

  void FillMissionList();
  void DrawMissionDetails(int row);
  bool CampaignMode() const { return Tag == kCampaignListMode; }

  MissionList list_;
  int selectedMissionRow_ = 1;
  std::optional<platform::Bitmap> missionDetailsBitmap_;
};

}  // namespace vantor
