#pragma once
// What the message box says for each message type (MessageTypeCode): its
// five lines, its buttons and whether the credits show. Read from the request
// and the game state; nothing here touches a screen.

#include <array>
#include <cstdint>
#include <string>

#include "core/ports/message_request.h"

namespace vantor {

enum class MessageButtonSet {
  YesNo,   // a question: only YES or NO closes it
  OkOnly,  // OK closes it
  None,    // a click anywhere on it closes it
};

struct MessageContent {
  std::array<std::string, 5> lines;  // LB1 .. LB5
  MessageButtonSet buttons = MessageButtonSet::YesNo;
  bool credits = false;  // Memo1
};

// Only the low byte of the type chooses the texts and the buttons; the
// credits belong to type 100 itself.
MessageContent ComposeMessage(std::int32_t type, std::int32_t p1, std::int32_t p2);

MessageButtonSet ButtonsOfMessage(std::int32_t type);

// The credits that the About box shows under its lines.
const std::array<const char*, 8>& CreditsText();

}  // namespace vantor
