#pragma once
// Help pages open in the desktop's own browser.

#include <string>

#include "platform/sys/start_program.h"

namespace vantor::platform {

// Opens the page at `path` (an HTML file of the game folder) and returns
// without waiting. A missing page or a browser that cannot be started is
// reported in the result; one that starts but then fails (no browser behind
// the opener) is told to `onFailure` later, in the same words. Nothing is shown.
StartResult OpenInBrowser(const std::string& path, ProgramFailed onFailure = {});

// The program that opens pages, "xdg-open" unless replaced; an empty name
// brings the default back. Tests point it at a script of their own.
void SetBrowserProgram(std::string program);

}  // namespace vantor::platform
