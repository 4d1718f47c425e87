#include "combat/engine/combat_view.h"

namespace vantor {
namespace {

SilentCombatView noView;
CombatView* current = &noView;

}  // namespace

void InstallCombatView(CombatView* view) { current = view ? view : &noView; }

CombatView& CombatScreen() { return *current; }

}  // namespace vantor
