#include "core/ports/screen_port.h"

namespace vantor {
namespace {

class NoScreens final : public ScreenPort {
 public:
  void Show(FormId) override {}
  void Close(FormId) override {}
  int ShowModal(FormId) override { return 0; }
  bool Visible(FormId) override { return false; }
  int Tag(FormId) override { return 0; }
  void SetTag(FormId, int) override {}
  void ProcessMessages() override {}
};

NoScreens noScreens;
ScreenPort* current = &noScreens;

}  // namespace

void InstallScreenPort(ScreenPort* port) { current = port ? port : &noScreens; }

ScreenPort& Screens() { return *current; }

}  // namespace vantor
