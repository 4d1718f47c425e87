#pragma once
// A screen port for rule tests: records what was shown and answers each
// modal form from a script, installed for its lifetime.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ports/screen_port.h"

namespace vantor::testing {

class FakeScreens final : public ScreenPort {
 public:
  FakeScreens() { InstallScreenPort(this); }
  ~FakeScreens() override { InstallScreenPort(nullptr); }
  FakeScreens(const FakeScreens&) = delete;
  FakeScreens& operator=(const FakeScreens&) = delete;

  struct Call {
    std::string what;  // "show", "close", "modal"
    FormId form;
  };

  // Runs when `form` is shown modally; its result becomes the form's Tag.
  void Answer(FormId form, std::function<int()> answer) { answers[form] = std::move(answer); }

  void Show(FormId form) override {
    calls.push_back({"show", form});
    visible[form] = true;
  }
  void Close(FormId form) override {
    calls.push_back({"close", form});
    visible[form] = false;
  }
  int ShowModal(FormId form) override {
    calls.push_back({"modal", form});
    auto it = answers.find(form);
    if (it != answers.end()) tags[form] = it->second();
    return tags[form];
  }
  bool Visible(FormId form) override { return visible[form]; }
  int Tag(FormId form) override { return tags[form]; }
  void SetTag(FormId form, int tag) override { tags[form] = tag; }
  void ProcessMessages() override { ++processed; }

  int ModalCount(FormId form) const {
    int n = 0;
    for (const Call& call : calls) n += call.what == "modal" && call.form == form ? 1 : 0;
    return n;
  }

  std::vector<Call> calls;
  std::map<FormId, std::function<int()>> answers;
  std::map<FormId, int> tags;
  std::map<FormId, bool> visible;
  int processed = 0;
};

}  // namespace vantor::testing
