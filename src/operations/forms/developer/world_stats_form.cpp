#include "operations/forms/developer/world_stats_form.h"

#include "core/draw/info_cards.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/shared_pictures.h"
#include "core/state/game_state.h"
#include "platform/sys/plain_message.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr kit::FontSpec kRowFont = kit::Scaled("ARIAL", 7);

// clang-format off
constexpr kit::ControlRow<TF_HQ> kControls[] = {
//   control              kind    left  top  width height caption
    {&TF_HQ::BTobrisisve,  Button,  700, 574,   90,  22,  "BTobrisisve"},
    {&TF_HQ::btClose,      Button,  776,   2,   20,  18,  "X"},
};
// clang-format on

constexpr int kCardX = 610;
constexpr int kInfoCardX = 680;
constexpr int kCardY = 480;

}  // namespace

TF_HQ::TF_HQ() {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnMouseDown = [this](platform::MouseButton button, int x, int y) { FormMouseDown(button, x, y); };
  BTobrisisve.OnClick = [this] { BTobrisisveClick(); };
  btClose.OnClick = [this] { Close(); };
}

void TF_HQ::FormActivate() { boxes_ = SortItemsIntoHqBoxes(); }

void TF_HQ::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::SetFont(canvas, kRowFont);
  for (const WorldStatsRow& row : WorldStatsRows()) {
    if (row.empty) continue;
    if (row.flagIndex >= 1) FlagIcons.Draw(canvas, row.x + 10, row.y, row.flagIndex - 1);
    kit::TextAt(canvas, row.x + 32, row.y, row.name);
    kit::TextAt(canvas, row.x + 118, row.y, row.byteAfterSlots);
    kit::TextAt(canvas, row.x + 126, row.y, row.brandPoints);
  }
}

void TF_HQ::FormMouseDown(platform::MouseButton, int x, int y) {
  const HqHit hit = HitHqBox(x, y);
  if (hit.box == 0) return;
  platform::ShowMessage(HqHitMessage(hit));
  const std::uint16_t slot =
      boxes_.cells[static_cast<std::size_t>(hit.box - 1)][static_cast<std::size_t>(hit.cell - 1)];
  if (slot == 0) return;
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  const std::uint16_t id = MoPR[slot].CatalogueId;
  DrawObjectCard(id, 0, static_cast<std::uint8_t>(slot), 0, false);
  canvas.Draw(kCardX, kCardY, CardBitmap);
  FF_DRAW_UNIT_CARD(kInfoCardX, kCardY, id, slot, 0, 0, canvas, false, true, false);
}

void TF_HQ::BTobrisisveClick() {}

}  // namespace vantor
