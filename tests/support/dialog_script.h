#pragma once
// Answers the desktop's dialogs from a script while it lives, so that no
// dialog is ever shown in a test; what was asked is recorded.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/dialogs.h"

namespace vantor::testing {

class DialogScript final : public platform::DialogProvider {
 public:
  enum class Kind { Message, Open, Save };
  struct Asked {
    Kind kind = Kind::Message;
    std::string text;
    std::string caption;
    platform::MessageIcon icon = platform::MessageIcon::None;
    platform::MessageButtons buttons = platform::MessageButtons::Ok;
    platform::FileDialogRequest request;
  };

  DialogScript() { platform::SetDialogProvider(this); }
  ~DialogScript() override { platform::SetDialogProvider(nullptr); }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // The next message box gets this answer; without one, OK or No.
  void Answer(platform::MessageAnswer answer) { answers_.push_back(answer); }
  // The next file dialog chooses this path; nothing means cancel, as when
  // no choice is queued.
  void Choose(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  const std::vector<Asked>& asked() const { return asked_; }

  platform::MessageAnswer MessageBox(std::string_view text, std::string_view caption, platform::MessageIcon icon,
                                     platform::MessageButtons buttons) override {
    asked_.push_back({Kind::Message, std::string(text), std::string(caption), icon, buttons, {}});
    if (answers_.empty()) {
      return buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::No : platform::MessageAnswer::Ok;
    }
    const platform::MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::optional<std::string> OpenFile(const platform::FileDialogRequest& request) override {
    return File(Kind::Open, request);
  }
  std::optional<std::string> SaveFile(const platform::FileDialogRequest& request) override {
    return File(Kind::Save, request);
  }

 private:
  std::optional<std::string> File(Kind kind, const platform::FileDialogRequest& request) {
    Asked asked;
    asked.kind = kind;
    asked.request = request;
    asked_.push_back(std::move(asked));
    if (files_.empty()) return std::nullopt;
    std::optional<std::string> path = std::move(files_.front());
    files_.pop_front();
    return path;
  }

  std::deque<platform::MessageAnswer> answers_;
  std::deque<std::optional<std::string>> files_;
  std::vector<Asked> asked_;
};

}  // namespace vantor::testing
