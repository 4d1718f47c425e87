#pragma once

#include <cstdint>

#include "core/state/short_string.h"

namespace vantor {

// Money as the screens show it: "1,234,567$", cut to 14 characters.
ShortString<14> FF_FORMAT_MONEY(std::int32_t value);

}  // namespace vantor
