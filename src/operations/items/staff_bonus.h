#pragma once
// The company's people who add to a company object's strength: those
// stationed in its country whose kind is the object's strength kind (brand
// people for a brand object, business people for factories and stores). The
// side panel writes them as one text, the objects overview with portraits.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct StaffMember {
  std::uint16_t Slot = 0;
  std::uint16_t Strength = 0;  // in the object's strength kind
  friend bool operator==(const StaffMember&, const StaffMember&) = default;
};

// In slot order; none when the slot holds no company object.
std::vector<StaffMember> ObjectStaff(std::uint8_t country, std::uint16_t objectSlot);

// "+" and each strength, joined and cut at 30 characters.
inline constexpr std::size_t kStaffBonusTextLength = 30;
std::string StaffBonusText(const std::vector<StaffMember>& staff);

struct StaffBonusPlace {
  int PortraitX = 0;
  int PortraitY = 0;
  int TextX = 0;
  int TextY = 0;
  friend bool operator==(const StaffBonusPlace&, const StaffBonusPlace&) = default;
};

// Where the i-th member's portrait and strength stand for a bonus drawn at
// (x, y): the strength over the portrait, or beside it in the other layout.
StaffBonusPlace StaffPortraitPlace(int x, int y, int i, bool layout);
// Where the one text of the bonus stands.
StaffBonusPlace StaffTextPlace(int x, int y, bool layout);

}  // namespace vantor
