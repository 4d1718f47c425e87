#pragma once
// Records the plain messages shown while it lives, in place of the dialog.

#include <string>
#include <string_view>
#include <vector>

namespace vantor::testing {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  const std::vector<std::string>& messages() const;
};

}  // namespace vantor::testing
