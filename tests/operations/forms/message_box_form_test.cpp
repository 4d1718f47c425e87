// The message box on the headless desktop: shown modally over a screen,
// answered by clicks on its buttons, its lines and its free area, with the
// Tag each answer leaves, and painted from the generated background.

#include "operations/forms/message_box_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/content/catalogue.h"
#include "core/content/game_files.h"
#include "core/content/world_tables.h"
#include "core/game/life_cycle.h"
#include "core/ports/message_request.h"
#include "core/state/game_state.h"
#include "operations/dialogs/message_texts.h"
#include "platform/sys/sound.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/picture.h"
#include "support/fake_screens.h"
#include "support/generated_game_folder.h"
#include "support/screen_driver.h"
#include "support/sound_recorder.h"

namespace vantor {
namespace {

using testing::Click;
using testing::Later;
using testing::RunUntil;

void NoWait(std::int32_t) {}

class MessageBoxTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetPlacementWait(NoWait);
    RunStartUpSequence();
    testing::UseGeneratedGameFolder();
    screen_.Show();
  }
  void TearDown() override {
    SetPlacementWait(nullptr);
    ScreenTest::TearDown();
  }

  // Shows the box for the request; `answer` runs once it is up.
  int Ask(std::int32_t type, std::int32_t p1, std::int32_t p2, std::function<void()> answer) {
    GameStatus.MessageRequest = {type, p1, p2};
    Later(std::move(answer));
    return box_.ShowModal();
  }
  static std::uint16_t FirstRowOfKind(std::uint8_t kind) {
    for (int row = 1; row <= 1000; ++row)
      if (RO[row].id != 0 && RO[row].CatalogueKind == kind) return static_cast<std::uint16_t>(row);
    return 0;
  }

  testing::SoundRecorder sounds_;
  platform::Form screen_;
  TF_PORraz box_;
};

TEST_F(MessageBoxTest, ItIsCentredAtItsSizeWithItsControlsInPlace) {
  EXPECT_EQ(box_.Width(), 364);
  EXPECT_EQ(box_.Height(), 217);
  EXPECT_EQ(box_.Left(), (800 - 364) / 2);
  EXPECT_EQ(box_.Top(), (600 - 217) / 2);
  EXPECT_EQ(box_.LB4.Left(), 33);
  EXPECT_EQ(box_.LB4.Top(), 89);
  EXPECT_EQ(box_.LB4.Width(), 300);
  EXPECT_EQ(box_.BT2.Left(), 247);
  EXPECT_EQ(box_.bt3.Top(), 169);
  EXPECT_EQ(box_.Memo1.Width(), 179);
}

TEST_F(MessageBoxTest, YesAndNoAnswerAQuestion) {
  const std::uint16_t factory = FirstRowOfKind(7);
  ASSERT_NE(factory, 0);
  std::string line2;
  EXPECT_EQ(Ask(10, factory, 900,
                [&] {
                  line2 = box_.LB2.Caption();
                  Click(box_.BT1);
                }),
            MessageAnswer::kYes);
  EXPECT_EQ(line2, "Do you want to sell");
  EXPECT_EQ(Ask(10, factory, 900, [&] { Click(box_.BT2); }), MessageAnswer::kNo);
  ASSERT_EQ(sounds_.Paths().size(), 2u);
  EXPECT_EQ(sounds_.Paths()[0], platform::ResolveGamePath(GameFolder, game_files::kClickSound.path));
}

TEST_F(MessageBoxTest, AQuestionIsNotClosedByAClickOnItsFreeAreaOrItsLines) {
  bool stillOpen = false;
  EXPECT_EQ(Ask(20, FirstRowOfKind(2), 100,
                [&] {
                  Click(box_, 10, 150);
                  Click(box_.LB1);
                  stillOpen = box_.Visible();
                  Click(box_.BT2);
                }),
            MessageAnswer::kNo);
  EXPECT_TRUE(stillOpen);
}

TEST_F(MessageBoxTest, OkClosesAnOkBoxWithTagZeroEvenAfterAYes) {
  Ask(10, FirstRowOfKind(7), 900, [&] { Click(box_.BT1); });
  ASSERT_EQ(box_.Tag, MessageAnswer::kYes);
  bool onlyOk = false;
  EXPECT_EQ(Ask(15, FirstRowOfKind(3), 0,
                [&] {
                  onlyOk = !box_.BT1.Visible() && !box_.BT2.Visible() && box_.bt3.Visible();
                  Click(box_.bt3);
                }),
            MessageAnswer::kOk);
  EXPECT_TRUE(onlyOk);
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsClosesOnAClickOnItsFreeAreaOrAnyLine) {
  bool noButtons = false;
  EXPECT_EQ(Ask(21, 12, 3,
                [&] {
                  noButtons = !box_.BT1.Visible() && !box_.BT2.Visible() && !box_.bt3.Visible();
                  Click(box_, 10, 150);
                }),
            MessageAnswer::kOk);
  EXPECT_TRUE(noButtons);
  for (platform::Label* line : {&box_.LB1, &box_.LB2, &box_.LB3, &box_.LB4, &box_.LB5}) {
    EXPECT_EQ(Ask(21, 12, 3, [&] { Click(*line); }), MessageAnswer::kOk);
    EXPECT_FALSE(box_.Visible());
  }
}

// The keyboard: Enter presses the button with the keyboard, else OK; Escape
// presses NO or OK; a box without buttons closes on either; in a question NO
// has the keyboard, so no key alone sells, dismisses or pays; Tab moves on.
TEST_F(MessageBoxTest, EnterAndEscapeAnswerWithoutEverSayingYesAlone) {
  const std::uint16_t factory = FirstRowOfKind(7);
  ASSERT_NE(factory, 0);
  struct Case {
    const char* what;
    std::int32_t type;
    std::vector<int> keys;
    int answer;
  };
  const Case cases[] = {
      {"About: Enter", MessageTypeCode::kAbout, {Qt::Key_Return}, MessageAnswer::kOk},
      {"About: Escape", MessageTypeCode::kAbout, {Qt::Key_Escape}, MessageAnswer::kOk},
      {"OK only: the keypad's Enter", 15, {Qt::Key_Enter}, MessageAnswer::kOk},
      {"brand raised: Enter", MessageTypeCode::kBrandRaised, {Qt::Key_Return}, MessageAnswer::kOk},
      {"brand raised: Escape", MessageTypeCode::kBrandRaised, {Qt::Key_Escape}, MessageAnswer::kOk},
      {"sell: Enter", MessageTypeCode::kSellOrDismiss, {Qt::Key_Return}, MessageAnswer::kNo},
      {"sell: Escape", MessageTypeCode::kSellOrDismiss, {Qt::Key_Escape}, MessageAnswer::kNo},
      {"recover: Enter", MessageTypeCode::kRecover, {Qt::Key_Return}, MessageAnswer::kNo},
      {"sell: back to YES, then Enter",
       MessageTypeCode::kSellOrDismiss,
       {Qt::Key_Backtab, Qt::Key_Return},
       MessageAnswer::kYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A box the keys leave open is closed by a click after a while.
    testing::LeftOpenRescue rescue([&] {
      Click(box_, 10, 150);
      if (box_.BT2.Visible()) Click(box_.BT2);
      if (box_.bt3.Visible()) Click(box_.bt3);
    });
    const int answer = Ask(c.type, factory, 900, [&] {
      for (const int key : c.keys) testing::Key(key);
      rescue.Arm();
    });
    EXPECT_TRUE(rescue.ClosedInTime());
    if (rescue.ClosedInTime()) {
      EXPECT_EQ(answer, c.answer);
    }
  }
}

TEST_F(MessageBoxTest, TheSixthLineTakesNoClick) {
  bool stillOpen = false;
  Ask(25, 0, 0, [&] {
    Click(box_.LB6);
    stillOpen = box_.Visible();
    Click(box_, 10, 150);
  });
  EXPECT_TRUE(stillOpen);
}

TEST_F(MessageBoxTest, OnlyTheAboutBoxShowsTheCredits) {
  bool aboutMemo = false;
  std::string version;
  Ask(100, 0, 0, [&] {
    aboutMemo = box_.Memo1.Visible();
    version = box_.LB3.Caption();
    Click(box_.bt3);
  });
  EXPECT_TRUE(aboutMemo);
  EXPECT_EQ(version, "Version: 1.05.0.1");
  bool otherMemo = true;
  Ask(25, 0, 0, [&] {
    otherMemo = box_.Memo1.Visible();
    Click(box_, 10, 150);
  });
  EXPECT_FALSE(otherMemo);
}

// Whatever a message names (the longest catalogue row, country, mission and
// sum there are), every line it shows fits its label and no visible memo
// lies over it.
TEST_F(MessageBoxTest, EveryShownLineFitsItsLabelAndNoMemoCoversIt) {
  std::int32_t row = 1, country = 1, mission = MissionTableType::kFirst;
  for (int r = 1; r <= CatalogueTable::kLast; ++r) {
    if (RO[r].id != 0 && RO[r].Name.str().size() > RO[row].Name.str().size()) row = r;
  }
  for (int c = 1; c <= GameStatus.CountryCount; ++c) {
    if (CountryShownName(static_cast<std::uint8_t>(c)).size() >
        CountryShownName(static_cast<std::uint8_t>(country)).size())
      country = c;
  }
  for (int m = MissionTableType::kFirst; m <= MissionTableType::kLast; ++m) {
    if (MissionTable[m].Name.str().size() > MissionTable[mission].Name.str().size()) mission = m;
  }
  const std::int32_t types[] = {MessageTypeCode::kSellOrDismiss,
                                MessageTypeCode::kNoCargoSpaceLeft,
                                MessageTypeCode::kOnlyCargoJet,
                                MessageTypeCode::kStaffInCity,
                                MessageTypeCode::kContinentBranded,
                                MessageTypeCode::kOscarWon,
                                MessageTypeCode::kRecover,
                                MessageTypeCode::kBrandRaised,
                                MessageTypeCode::kObjectsFull,
                                MessageTypeCode::kStaffFull,
                                MessageTypeCode::kNotEnoughMoney,
                                MessageTypeCode::kObjectFirst,
                                MessageTypeCode::kNoJetInCity,
                                MessageTypeCode::kSalesReachProduction,
                                MessageTypeCode::kSalesWouldPassProduction,
                                MessageTypeCode::kOscarAlreadyWon,
                                MessageTypeCode::kShowAlreadyWon,
                                MessageTypeCode::kCampaignAlreadyWon,
                                MessageTypeCode::kAbout,
                                MessageTypeCode::kEnemyRetreated,
                                MessageTypeCode::kEnemyLeftCity,
                                MessageTypeCode::kLastTurnOver,
                                MessageTypeCode::kOutOfBusiness,
                                MessageTypeCode::kObjectLost,
                                MessageTypeCode::kNextCampaignLevel,
                                MessageTypeCode::kCampaignEnd};
  const std::pair<std::int32_t, std::int32_t> parameters[] = {
      {row, -2'000'000'000}, {country, country}, {mission, 0}, {-2'000'000'000, 2'000'000'000}};
  platform::Bitmap scratch(10, 10);
  platform::Canvas& canvas = scratch.Canvas();
  for (const std::int32_t type : types) {
    for (const auto& [p1, p2] : parameters) {
      Ask(type, p1, p2, [&] {
        const platform::Memo& memo = box_.Memo1;
        const QRect memoBox(memo.Left(), memo.Top(), memo.Width(), memo.Height());
        for (const platform::Label* line : {&box_.LB1, &box_.LB2, &box_.LB3, &box_.LB4, &box_.LB5, &box_.LB6}) {
          if (line->Caption().empty() || !line->Visible()) continue;
          canvas.font = line->Font();
          EXPECT_LE(canvas.TextWidth(line->Caption()), line->Width())
              << "type " << type << " (" << p1 << ", " << p2 << "): \"" << line->Caption() << "\"";
          const QRect lineBox(line->Left(), line->Top(), line->Width(), line->Height());
          EXPECT_FALSE(memo.Visible() && memoBox.intersects(lineBox))
              << "type " << type << ": the memo covers \"" << line->Caption() << "\"";
        }
        box_.Close();
      });
    }
  }
}

TEST_F(MessageBoxTest, ItIsPaintedFromItsBackgroundWithAShadowAlongTheRightAndBottom) {
  QImage painted;
  Ask(25, 0, 0, [&] {
    painted = box_.Surface().copy();
    Click(box_, 10, 150);
  });
  const platform::Bitmap background =
      platform::LoadJpeg(testing::GeneratedFile(game_files::kMessageBoxBackground.path));
  for (const auto& [x, y] : {std::pair{5, 5}, {20, 150}, {340, 30}, {200, 205}})
    EXPECT_EQ(platform::FromQRgb(painted.pixel(x, y)), background.Canvas().Pixel(x, y)) << x << ", " << y;
  EXPECT_EQ(platform::FromQRgb(painted.pixel(362, 100)), colours::kBlack);
  EXPECT_EQ(platform::FromQRgb(painted.pixel(100, 215)), colours::kBlack);
}

TEST_F(MessageBoxTest, RulesAskThroughTheScreenPortAndReadTheAnswer) {
  testing::FakeScreens screens;
  screens.Answer(FormId::F_PORraz, [&] { return box_.ShowModal(); });  // the real box stands in
  Later([&] { Click(box_.BT1); });
  EXPECT_EQ(ShowMessageRequest(MessageTypeCode::kRecover, FirstRowOfKind(2), 500), MessageAnswer::kYes);
  EXPECT_EQ(GameStatus.MessageRequest.MessageType, MessageTypeCode::kRecover);
  EXPECT_EQ(box_.LB1.Caption(), "Do you want to recover");
  EXPECT_EQ(screens.MessageTypes(), (std::vector<std::int32_t>{MessageTypeCode::kRecover}));
}

}  // namespace
}  // namespace vantor
