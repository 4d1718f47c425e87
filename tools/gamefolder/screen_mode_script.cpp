#include "screen_mode_script.h"

namespace vantor::gamefolder {

std::string ScreenModeScript() {
  return R"(#!/bin/sh
# Vantor's screen-mode switch. The game runs it as
#   vantor.bat /w800 /h600 /b24
# and the three settings may also arrive as one argument " /w800 /h600 /b24".
# It switches the X display to that size with xrandr when the display offers
# the mode, and otherwise changes nothing. It always ends well: the game waits
# a moment for the new mode and carries on whatever the display did.
set -f
width=""
height=""
for word in $*; do
  case "$word" in
    /w*|-w*) width=${word#??} ;;
    /h*|-h*) height=${word#??} ;;
    *) ;;  # the colour depth stays as the display has it
  esac
done
[ -n "$width" ] && [ -n "$height" ] || exit 0
case "$width$height" in
  *[!0-9]*) exit 0 ;;
esac
[ -n "${DISPLAY:-}" ] || exit 0
command -v xrandr >/dev/null 2>&1 || exit 0
mode="${width}x${height}"
# The first connected output that lists the mode.
output=$(xrandr --query 2>/dev/null | awk -v mode="$mode" '
  / connected/ { out = $1; next }
  /^[^ \t]/ { out = ""; next }
  out != "" && $1 == mode { print out; exit }')
[ -n "$output" ] || exit 0
xrandr --output "$output" --mode "$mode" >/dev/null 2>&1
exit 0
)";
}

}  // namespace vantor::gamefolder
