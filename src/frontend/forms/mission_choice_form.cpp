#include "frontend/forms/mission_choice_form.h"

#include <string>

#include "core/content/game_files.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/objective_line.h"
#include "core/draw/picture_files.h"
#include "core/draw/portrait.h"
#include "core/draw/shared_pictures.h"
#include "core/draw/voices.h"
#include "core/ports/screen_port.h"
#include "core/rules/money.h"
#include "core/state/game_state.h"
#include "platform/sys/plain_message.h"
#include "platform/ui/application.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr kit::FontSpec kTitleShadow = kit::Pixels("Arial", 16, colours::kBlack, true);
constexpr kit::FontSpec kTitle = kit::Pixels("Arial", 16, colours::kYellow, true);
constexpr kit::FontSpec kButtonFont = kit::Pixels("Arial", 16, colours::kBlack, true);

// clang-format off
constexpr kit::ControlRow<TF_SCEN> kControls[] = {
//   control                   kind         left  top  width height caption           font          options
    {&TF_SCEN::lbSelScenSenka, Label,          4,  18,    0,   0,  "Select Mission", kTitleShadow, kit::kTransparent},
    {&TF_SCEN::lbSelect,       Label,          3,  17,    0,   0,  "Select Mission", kTitle,       kit::kTransparent},
    {&TF_SCEN::DGsc1,          StringGrid,     3,  40,  341, 175,  {},               {},           0, {.colour = palette::kSilver}},
    {&TF_SCEN::btSELECT,       Button,       206, 223,  133,  25,  "Select",         kButtonFont},
    {&TF_SCEN::btMINIMIZE,     Button,       774,   2,   25,  18,  "_"},
};
// clang-format on

constexpr int kPanelLeft = 350;
constexpr int kPanelTop = 10;
constexpr int kPanelWidth = 440;
constexpr int kPanelHeight = 590;
constexpr int kColumnWidths[] = {0, 39, 143, 130};

constexpr kit::FontSpec kNameColumn = kit::Scaled("ARIAL", 10, colours::kBlack, true);
constexpr kit::FontSpec kGoalColumn = kit::Scaled("ARIAL", 9, colours::kBlack, false);
constexpr kit::FontSpec kAsapFont = kit::Scaled("small fonts", 7, colours::kYellow, false);
constexpr kit::FontSpec kLabelFont = kit::Scaled("ARIAL", 11, colours::kBlack, true);
constexpr kit::FontSpec kObjectNameFont = kit::Scaled("ARIAL", 7, colours::kBlack, true);
constexpr kit::FontSpec kSituationFont = kit::Scaled("ARIAL", 10, colours::kBlack, true);

}  // namespace

TF_SCEN::TF_SCEN() {
  kit::Place(*this, kControls);
  DGsc1.SetDefaultRowHeight(20);
  DGsc1.SetFixedRows(1);
  DGsc1.SetFixedCols(1);
  DGsc1.SetRowSelect(true);

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  DGsc1.OnDrawCell = [this](int col, int row, const platform::Rect& rect, platform::GridCellState) {
    DGsc1DrawCell(col, row, rect);
  };
  DGsc1.OnSelectCell = [this](int col, int row) { DGsc1SelectCell(col, row); };
  btSELECT.OnClick = [this] { btSELECTClick(); };
  btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_SCEN::FormActivate() {
  missionDetailsBitmap_.emplace(kPanelWidth, kPanelHeight);
  const char* title = CampaignMode() ? "Select Campaign" : "Select Mission";
  lbSelScenSenka.SetCaption(title);
  lbSelect.SetCaption(title);
  FillMissionList();
  selectedMissionRow_ = 1;
  if (DGsc1.RowCount() > 1) DGsc1.SetRow(1);
  int width = 26;
  for (int col = 0; col < 4; ++col) {
    DGsc1.SetColumnWidth(col, kColumnWidths[col]);
    width += kColumnWidths[col];
  }
  DGsc1.SetWidth(width);
  Invalidate();
}

void TF_SCEN::FillMissionList() {
  list_ = vantor::FillMissionList(Tag);
  DGsc1.SetColCount(4);
  DGsc1.SetRowCount(static_cast<int>(list_.Rows.size()) + 1);
  DGsc1.SetColumnWidth(0, 0);
  for (int col = 1; col <= 3; ++col) {
    DGsc1.SetCell(col, 0, list_.Header[col - 1]);
    DGsc1.SetColumnAlignment(col, platform::Alignment::Left);
  }
  platform::Font number = Font();  // the form's own, in navy
  number.colour = colours::kNavy;
  DGsc1.SetColumnFont(1, number);
  DGsc1.SetColumnFont(2, kit::MakeFont(kNameColumn));
  DGsc1.SetColumnFont(3, kit::MakeFont(kGoalColumn));
  for (std::size_t k = 0; k < list_.Rows.size(); ++k) {
    const MissionListRow& row = list_.Rows[k];
    const int gridRow = static_cast<int>(k) + 1;
    DGsc1.SetCell(1, gridRow, row.Number);
    DGsc1.SetCell(2, gridRow, row.Name);
    DGsc1.SetCell(3, gridRow, row.Goal);
  }
}

void TF_SCEN::FormPaint() {
  const game_files::GameFile& background =
      CampaignMode() ? game_files::kCampaignListBackground : game_files::kMissionListBackground;
  DrawGamePicture(Canvas(), 0, 0, background.path);
  DrawMissionDetails(selectedMissionRow_);
}

void TF_SCEN::FormClose() { missionDetailsBitmap_.reset(); }

void TF_SCEN::DGsc1DrawCell(int col, int row, const platform::Rect& rect) {
  if (CampaignMode() || col != 3 || row < 1 || row > static_cast<int>(list_.Rows.size())) return;
  if (!list_.Rows[row - 1].Asap) return;
  platform::Canvas& canvas = DGsc1.Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::SetFont(canvas, kAsapFont);
  kit::TextOnBand(canvas, rect.left + 95, rect.top + 4, " a.s.a.p. ", colours::kGrey);
}

void TF_SCEN::DGsc1SelectCell(int, int row) {
  selectedMissionRow_ = row;
  if (row != 0) DrawMissionDetails(row);
}

void TF_SCEN::DrawMissionDetails(int row) {
  if (CampaignMode() || !missionDetailsBitmap_ || row < 1 || row > static_cast<int>(list_.Rows.size())) return;
  const std::uint8_t tableRow = list_.Rows[row - 1].TableRow;
  const MissionRecord& record = MissionTable[tableRow];
  platform::Canvas& panel = missionDetailsBitmap_->Canvas();
  const kit::CanvasKeeper keep(panel);
  DrawGamePicture(panel, -kPanelLeft, -kPanelTop, game_files::kMissionListBackground.path);

  kit::SetFont(panel, kLabelFont);
  kit::ShadowedText(panel, 1, 1, "Objective:", colours::kYellow);
  kit::ShadowedText(panel, 1, 27, "Time:", colours::kYellow);
  kit::ShadowedText(panel, 1, 53, "Cash:", colours::kYellow);
  kit::ShadowedText(panel, 1, 78, std::string(VocabularyWords::Company) + " " + std::string(VocabularyWords::Employees),
                    colours::kYellow);
  kit::ShadowedText(panel, 1, 385,
                    std::string(VocabularyWords::Company) + " " + std::string(VocabularyWords::Object) + "s",
                    colours::kYellow);
  DrawGamePicture(panel, 163, 51, game_files::kCashPicture.path);
  kit::ShadowedText(panel, 86, 53, FF_FORMAT_MONEY(record.StartCash * 1000).view(), colours::kYellow);
  DrawObjectiveLine(tableRow, record.MissionGoal, record.Target, record.Parameter, record.Deadlines[2], panel, 86, 1,
                    336, 1, 0, false);
  kit::SetFont(panel, kLabelFont);
  kit::ShadowedText(panel, 86, 27, MissionTimeText(tableRow), colours::kYellow);

  for (const DetailsCard& card : MissionEscortCards(tableRow)) {
    DrawObjectCard(card.CatalogueRow, 0, 0, 0, false);
    panel.Draw(card.x, card.y, CardBitmap);
  }
  kit::SetFont(panel, kObjectNameFont);
  for (const DetailsObject& object : MissionStartObjects(tableRow)) {
    if (object.Place.CatalogueRow != 0) {
      FF_MAKE_PORTRAIT(object.Place.CatalogueRow, 3, 0);
      panel.Draw(object.Place.x, object.Place.y, PortraitBitmap);
    }
    kit::ShadowedText(panel, object.Place.x, object.Place.y + 50, object.Name, colours::kYellow);
  }

  kit::SetFont(panel, kSituationFont);
  kit::ShadowedText(panel, 1, 550, "World Situation:", colours::kYellow);
  if (const auto economy = WorldEconomyText(record.WorldEconomy)) {
    kit::ShadowedText(panel, 211, 550, *economy, colours::kYellow);
  } else {
    platform::ShowMessage(WorldEconomyError(record.WorldEconomy));
  }
  kit::ShadowedText(panel, 1, 567, std::string(VocabularyWords::Company) + " Status in The World:", colours::kYellow);
  if (const auto brand = BrandSituationText(record.BrandSituation)) {
    kit::ShadowedText(panel, 211, 567, *brand, colours::kYellow);
  } else {
    platform::ShowMessage(BrandSituationError(record.BrandSituation));
  }
  Canvas().Draw(kPanelLeft, kPanelTop, *missionDetailsBitmap_);
}

void TF_SCEN::btSELECTClick() {
  FF_PLAY_SOUND(kClickSound);
  const int row = DGsc1.Row();
  // A refused start-up has said why; the choice stays open.
  if (!StartChosenMission(Tag, list_, row)) return;
  Hide();
  Close();
  Screens().Show(FormId::F_igrac);
}

void TF_SCEN::btMINIMIZEClick() { platform::MinimizeApplication(); }

}  // namespace vantor
