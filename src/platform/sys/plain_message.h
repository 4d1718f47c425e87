#pragma once
// The plain message dialog with one OK button. Rules call it for their guard
// messages; the desktop layer shows it as a dialog, tests record it.

#include <string_view>

namespace vantor::platform {

using PlainMessageSink = void (*)(std::string_view text);

// Shows `text` and returns when it has been answered.
void ShowMessage(std::string_view text);

// Replaces where plain messages go; nullptr restores the default (standard error).
void SetPlainMessageSink(PlainMessageSink sink);

}  // namespace vantor::platform
