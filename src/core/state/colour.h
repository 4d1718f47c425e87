#pragma once
// The game's colours are the platform's: blue * 65536 + green * 256 + red.

#include "platform/sys/colour.h"
