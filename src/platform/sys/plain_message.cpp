#include "platform/sys/plain_message.h"

#include <cstdio>

namespace vantor::platform {
namespace {

void WriteToStandardError(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

PlainMessageSink sink = WriteToStandardError;

}  // namespace

void ShowMessage(std::string_view text) { sink(text); }

void SetPlainMessageSink(PlainMessageSink newSink) { sink = newSink ? newSink : WriteToStandardError; }

}  // namespace vantor::platform
