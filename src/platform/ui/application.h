#pragma once
// The desktop program: one 800 x 600 window that every screen is drawn in.

namespace vantor::platform {

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// Opens the game window and runs the event loop until it closes.
int RunApplication(int argc, char** argv);

}  // namespace vantor::platform
