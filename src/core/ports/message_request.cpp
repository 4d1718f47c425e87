#include "core/ports/message_request.h"

#include "core/ports/screen_port.h"
#include "core/state/game_state.h"

namespace vantor {

int ShowMessageRequest(std::int32_t type, std::int32_t p1, std::int32_t p2) {
  GameStatus.MessageRequest = {type, p1, p2};
  return Screens().ShowModal(FormId::F_PORraz);
}

}  // namespace vantor
