// Vantor: builds the world, then opens the game window on the main menu.

#include <memory>
#include <string>
#include <vector>

#include "core/draw/load_pictures.h"
#include "core/state/life_cycle.h"
#include "frontend/start/program_start.h"
#include "platform/sys/plain_message.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop_session.h"

int main(int argc, char** argv) {
  // Without a desktop there is no window: said at once, before the world is built.
  if (!vantor::platform::CheckDesktopSession()) return vantor::platform::kNoDesktopExitCode;
  vantor::RunStartUpSequence(vantor::LoadSharedPictures);
  const std::vector<std::string>& missing = vantor::SharedPictureProblems();
  if (missing.empty()) return vantor::platform::RunApplication(argc, argv, vantor::StartScreens, vantor::EndProgram);

  // Without the shared pictures no screen can be drawn: say which files are
  // missing and stop before the first screen.
  std::string text = "The game folder is not complete; start the game inside its game folder.";
  for (const std::string& problem : missing) text += "\n" + problem;
  vantor::platform::RunApplication(argc, argv, [text]() -> std::shared_ptr<void> {
    vantor::platform::ShowMessage(text);
    vantor::platform::TerminateApplication();
    return nullptr;
  });
  return 1;
}
