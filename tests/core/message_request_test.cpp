// The message box protocol as rules use it: the request is written into the
// game state before the box is shown, and its Tag comes back as the answer.

#include "core/ports/message_request.h"

#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

TEST(MessageRequestTest, TheRequestIsInPlaceWhenTheBoxOpensAndItsTagIsTheAnswer) {
  testing::FakeScreens screens;
  GameStatus.MessageRequest = {77, 88, 99};
  MessageRequestRecord seen;
  screens.Answer(FormId::F_PORraz, [&] {
    seen = GameStatus.MessageRequest;
    return MessageAnswer::kNo;
  });

  EXPECT_EQ(ShowMessageRequest(MessageTypeCode::kSellOrDismiss, 12, 3400), MessageAnswer::kNo);
  EXPECT_EQ(seen.MessageType, 10);
  EXPECT_EQ(seen.Param1, 12);
  EXPECT_EQ(seen.Param2, 3400);
  EXPECT_EQ(screens.ModalCount(FormId::F_PORraz), 1);
}

TEST(MessageRequestTest, ParametersLeftOutAreZeroNotWhatTheLastRequestLeft) {
  testing::FakeScreens screens;
  GameStatus.MessageRequest = {18, 5, 6};
  ShowMessageRequest(MessageTypeCode::kNotEnoughMoney);
  EXPECT_EQ(GameStatus.MessageRequest.MessageType, 25);
  EXPECT_EQ(GameStatus.MessageRequest.Param1, 0);
  EXPECT_EQ(GameStatus.MessageRequest.Param2, 0);
}

}  // namespace
}  // namespace vantor
