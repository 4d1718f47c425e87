#include "operations/travel/travel.h"

namespace vantor {

void AskTravel(std::uint8_t) {}

}  // namespace vantor
