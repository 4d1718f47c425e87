#include "operations/draw/object_staff_bonus.h"

#include <string>
#include <vector>

#include "core/draw/kit/canvas_kit.h"
#include "core/draw/portrait.h"
#include "core/draw/shared_pictures.h"
#include "core/state/game_state.h"
#include "operations/items/staff_bonus.h"

namespace vantor {

void DrawObjectStaffBonus(std::uint8_t country, std::uint16_t slot, int x, int y, platform::Canvas& canvas, bool layout,
                          bool portraits) {
  const std::vector<StaffMember> staff = ObjectStaff(country, slot);
  if (staff.empty()) return;
  const kit::CanvasKeeper keep(canvas);
  kit::SetFont(canvas, "ARIAL", 7, colours::kYellow, true);
  canvas.brush.style = platform::BrushStyle::Clear;
  if (!portraits) {
    const StaffBonusPlace place = StaffTextPlace(x, y, layout);
    kit::TextAt(canvas, place.TextX, place.TextY, StaffBonusText(staff));
    return;
  }
  for (std::size_t i = 0; i < staff.size(); ++i) {
    const StaffBonusPlace place = StaffPortraitPlace(x, y, static_cast<int>(i), layout);
    FF_MAKE_PORTRAIT(MoPR[staff[i].Slot].CatalogueId, 1, staff[i].Slot);
    canvas.Draw(place.PortraitX, place.PortraitY, PortraitBitmap);
    kit::TextAt(canvas, place.TextX, place.TextY, "+" + std::to_string(staff[i].Strength));
  }
}

}  // namespace vantor
