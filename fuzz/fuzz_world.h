#pragma once
// The world the fuzz targets load saves over: built once as at program
// start, without the placement waits, and put back after every load.

namespace vantor::fuzz {

void BuildWorldOnce();

// The dynamic part of the game back to what BuildWorldOnce left.
void RestoreWorld();

// The dynamic part of the game is what BuildWorldOnce left.
bool WorldUnchanged();

}  // namespace vantor::fuzz
