#include "support/message_recorder.h"

#include "platform/sys/plain_message.h"

namespace vantor::testing {
namespace {

std::vector<std::string> recorded;

void Record(std::string_view text) { recorded.emplace_back(text); }

}  // namespace

MessageRecorder::MessageRecorder() {
  recorded.clear();
  platform::SetPlainMessageSink(Record);
}

MessageRecorder::~MessageRecorder() { platform::SetPlainMessageSink(nullptr); }

const std::vector<std::string>& MessageRecorder::messages() const { return recorded; }

}  // namespace vantor::testing
