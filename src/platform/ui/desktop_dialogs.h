#pragma once
// Inside the layer only: the dialogs of the desktop program. Message boxes
// are drawn in the game window; the file dialogs are the desktop's own.

#include "platform/sys/dialogs.h"

namespace vantor::platform {

class DesktopDialogs final : public DialogProvider {
 public:
  MessageAnswer MessageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                           MessageButtons buttons) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

}  // namespace vantor::platform
