#pragma once
// The programs the game started (the screen-mode script, the browser, the
// mail composer) are collected from the event loop as they end, so none
// lingers as a zombie and an opener that fails is told at once. No signal
// handler: a timer looks while some still run.

namespace vantor::platform {

// Has the event loop collect started programs (platform/sys/start_program.h).
// Needs the application object; called at program start.
void InstallProgramWatch();

}  // namespace vantor::platform
