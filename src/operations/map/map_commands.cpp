#include "operations/map/map_commands.h"

#include "core/content/game_files.h"
#include "core/ports/screen_port.h"
#include "core/state/game_state.h"
#include "operations/market/market_screen.h"
#include "platform/sys/game_path.h"
#include "platform/sys/sound.h"

namespace vantor {

void OpenMarket() {
  platform::PlaySoundFile(platform::ResolveGamePath(GameFolder, game_files::kClickSound.path));
  PrepareMarketScreen();
  MapClosingFlag = 1;
  Screens().Close(FormId::f_mapa);
  Screens().Show(FormId::F_BUY);
}

void ShowOwnObjects() {}
void StartOscar(std::uint8_t) {}
void StartFashionShow(std::uint8_t) {}
void StartBrandCampaign(std::uint8_t) {}
void EndDay(std::uint8_t) {}
void GameMenu(std::uint8_t) {}

}  // namespace vantor
