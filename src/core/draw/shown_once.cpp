#include "core/draw/shown_once.h"

#include <set>
#include <string>

#include "platform/sys/plain_message.h"

namespace vantor {
namespace {

std::set<std::string, std::less<>>& Shown() {
  static std::set<std::string, std::less<>> shown;
  return shown;
}

}  // namespace

void ShowOnce(std::string_view text) {
  // Remembered before it is shown: the dialog lets paints run, which may meet it again.
  if (!Shown().emplace(text).second) return;
  platform::ShowMessage(text);
}

void ForgetShownMessages() { Shown().clear(); }

}  // namespace vantor
