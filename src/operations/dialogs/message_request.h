#pragma once
// How a rule asks the player through the message box: the type and its two
// parameters go into GameStatus.MessageRequest, the box is shown modally, and
// its Tag is the answer (MessageAnswer: 1 YES, 2 NO, 0 OK or a click).

#include <cstdint>

namespace vantor {

int ShowMessageRequest(std::int32_t type, std::int32_t p1 = 0, std::int32_t p2 = 0);

}  // namespace vantor
