#pragma once
// The score mail: the desktop's mail composer opens with the recipient,
// subject, text and attachments filled in, and the player sends it from there.

#include <string>
#include <vector>

#include "platform/sys/start_program.h"

namespace vantor::platform {

struct MailMessage {
  std::string To;       // one address; empty for none
  std::string Subject;  // the game's single-byte texts
  std::string Body;
  std::vector<std::string> Attachments;  // paths of the files to attach
};

// Opens the composer and returns without waiting for it. Fails, starting
// nothing, when an attachment does not exist or the composer cannot be
// started; the result says why.
StartResult ComposeMail(const MailMessage& mail);

// The composer program, "xdg-email" unless replaced; an empty name brings the
// default back. Tests point it at a script of their own.
void SetMailProgram(std::string program);

}  // namespace vantor::platform
