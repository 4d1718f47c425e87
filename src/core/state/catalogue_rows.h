#pragma once
// The shared marks of the catalogue's layout, written by the catalogue build.

#include <algorithm>
#include <cstdint>

#include "core/state/game_state.h"

namespace vantor {

// The first row of hireable persons; 41 once the catalogue is built.
inline std::uint8_t FirstHireableRow = 0;

// Row 0's id holds the rows in use; a damaged save cannot make it reach past the table.
inline int CatalogueRowsInUse() { return std::min<int>(RO[0].id, CatalogueTable::kLast); }

// A catalogue id that names a row of the table (0 names none).
inline bool IsCatalogueId(long long id) { return id >= 1 && id <= CatalogueTable::kLast; }

inline bool IsJet(std::uint8_t kind, std::uint8_t subKind) { return kind == 3 && subKind == 2; }

}  // namespace vantor
