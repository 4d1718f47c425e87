#pragma once
// For the desktop smoke test and the memory bench only, off unless
// VANTOR_INPUT_SCRIPT names a file: plays a list of steps through the
// window's own input, for a compositor that takes no injected input, and
// says on standard output when a screen shows. One step a line:
//   wait MS               pause before the next step
//   click X Y             a left click at frame pixel (X, Y), however enlarged
//   hint X Y MS           the pointer rests on frame pixel (X, Y) until the
//                         hint's window shows, at most MS (the toolkit is
//                         asked for it, as posted moves raise none)
//   type WORD             the word's keys, for the control with the keyboard
//   until X Y RRGGBB MS   wait until that pixel shows the colour, at most MS
//   close                 the desktop's close button
// Each `until` met is said on standard output ("input script: seen ..."),
// each hint with its text ("input script: hint ..."); a bad line, an `until`
// that times out or a hint that never shows is said on standard error and
// ends the program.

namespace vantor::platform {

// Starts playing the script named by VANTOR_INPUT_SCRIPT, if any, once the
// event loop runs.
void StartInputScript();

}  // namespace vantor::platform
