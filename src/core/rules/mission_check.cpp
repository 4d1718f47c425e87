#include "core/rules/mission_check.h"

namespace vantor {
namespace {

MissionCheck installed = nullptr;

}  // namespace

void FF_CHECK_MISSION(std::uint16_t lostUnitId, std::uint16_t actionCode) {
  if (installed) installed(lostUnitId, actionCode);
}

void InstallMissionCheck(MissionCheck check) { installed = check; }

}  // namespace vantor
