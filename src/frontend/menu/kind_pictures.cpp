#include "frontend/menu/kind_pictures.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/state/game_state.h"
#include "platform/sys/game_path.h"
#include "platform/sys/plain_message.h"

namespace vantor {

void CheckKindPictures() {
  const int rows = RO[0].id;
  for (int i = 1; i <= rows && i <= CatalogueTable::kLast; ++i) {
    const CatalogueEntry& row = RO[i];
    if (row.id == 0) continue;
    const std::string relative = "\\SLI\\ROB\\" + row.PictureFolder.str() + "\\" + row.PictureCode.str() + ".bin";
    std::error_code error;
    if (std::filesystem::exists(platform::ResolveGamePath(GameFolder, relative), error)) continue;
    platform::ShowMessage("nemam sliku za " + row.Name.str() + "  " + row.PictureCode.str());
  }
}

}  // namespace vantor
