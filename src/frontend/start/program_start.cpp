#include "frontend/start/program_start.h"

#include "core/draw/shared_pictures.h"
#include "frontend/start/form_set.h"
#include "frontend/start/screen_mode.h"
#include "platform/ui/application.h"

namespace vantor {

std::shared_ptr<void> StartScreens() {
  platform::SetApplicationTitle(kApplicationTitle);
  auto forms = std::make_shared<FormSet>();
  platform::Form& menu = forms->Get(FormId::F_MENI);
  platform::SetMainForm(menu);
  menu.Show();
  return forms;
}

void EndProgram() {
  RestoreScreenMode();
  BackBuffer = platform::Bitmap();
  CardBitmap = platform::Bitmap();
  PortraitBitmap = platform::Bitmap();
  CardSaveBitmap = platform::Bitmap();
}

}  // namespace vantor
