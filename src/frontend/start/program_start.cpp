#include "frontend/start/program_start.h"

#include "frontend/start/form_set.h"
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

}  // namespace vantor
