/*
 * Passes every dialog request to one current provider, which is the console fallback until
 * SetDialogProvider installs another. The pointer is never null, so the forwarding functions use
 * it unchecked. It does not own the provider, which must therefore be replaced before it is
 * destroyed.
 */
#include "platform/sys/dialogs.h"

#include <cstdio>

namespace vantor::platform {
namespace {

// Without a desktop nobody can answer: say what was asked and take the answer
// that changes nothing.
class NoDesktop final : public DialogProvider {
 public:
  MessageAnswer MessageBox(std::string_view text, std::string_view caption, MessageIcon,
                           MessageButtons buttons) override {
    // A string_view need not end in a null character, so each length is passed as the precision.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

NoDesktop noDesktop;
DialogProvider* current = &noDesktop;

}  // namespace

void SetDialogProvider(DialogProvider* provider) { current = provider ? provider : &noDesktop; }

MessageAnswer MessageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons) {
  return current->MessageBox(text, caption, icon, buttons);
}

bool Confirm(std::string_view text) {
  // Only Yes confirms; the fallback answers No here, so without a desktop the result is false.
  return current->MessageBox(text, "Confirm", MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) { return current->OpenFile(request); }

std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) { return current->SaveFile(request); }

}  // namespace vantor::platform
