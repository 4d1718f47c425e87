#include "platform/ui/error_boundary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/message_recorder.h"

namespace vantor::platform {
namespace {

using ::testing::ElementsAre;

// A table index outside its table, a damaged file: the handler ends where it
// was, its message is shown once, and the next handler runs as usual.
TEST(ErrorBoundaryTest, AnErrorEndsOnlyItsHandlerAndIsShownOnce) {
  testing::MessageRecorder messages;
  int reached = 0;
  RunHandler([&] {
    reached = 1;
    if (reached == 1) throw std::out_of_range("Table index 9 is outside 1..5");
    reached = 2;
  });
  RunHandler([&] { reached += 10; });
  RunHandler([] { throw 7; });
  EXPECT_EQ(reached, 11);
  EXPECT_THAT(messages.messages(), ElementsAre("Table index 9 is outside 1..5", "Unknown error"));
}

}  // namespace
}  // namespace vantor::platform
