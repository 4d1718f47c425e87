// The daily report on the headless desktop: where it stands, what it paints,
// that it credits the profit once each time it is shown, and that a click
// anywhere closes it; and the day's end showing it for the days passed.

#include "operations/forms/daily_report_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "core/content/catalogue.h"
#include "core/draw/shown_once.h"
#include "core/game/life_cycle.h"
#include "core/rules/location_picker.h"
#include "core/state/game_state.h"
#include "operations/day/daily_report.h"
#include "operations/day/end_of_day.h"
#include "platform/temp_folder.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/message_recorder.h"
#include "support/placement_wait.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

using testing::Later;
using testing::Settle;

constexpr std::uint8_t kMexico = 11;
constexpr std::uint8_t kJapan = 28;
constexpr Colour kSilver = Rgb(192, 192, 192);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kPictureColour = Rgb(10, 200, 30);

class DailyReportFormTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetPlacementWait(testing::NoPlacementWait);
    RunStartUpSequence();
    for (Country& country : zm) country.BaseBrandPoints = 0;
    GameStatus.CurrentCountry = kMexico;
    GameStatus.Cash = 1000;
    gameFolder_ = GameFolder;
    ForgetShownMessages();
    WithDollarPicture();
    // The report lets its picture go when it closes: keep what it showed.
    report_.OnClose = [this, close = report_.OnClose] {
      shown_ = report_.Surface().copy();
      if (close) close();
    };
  }
  void TearDown() override {
    GameFolder = gameFolder_;
    SetPlacementWait(nullptr);
    ScreenTest::TearDown();
  }

  // A store or factory of that strength in a slot of our choosing; a store's day is strength x 100.
  static void Object(int slot, std::uint8_t kind, std::uint8_t country, std::uint16_t strength) {
    OwnedItem& item = MoPR[slot];
    item.CatalogueId = FF_FIND_FREE_OBJECT(country, kind, 1);
    item.Kind = kind;
    item.SubKind = RO[item.CatalogueId].SubKind;
    item.Location = country;
    item.Strength[5] = strength;
  }

  // A game folder holding the totals row's picture, all of one colour.
  void WithDollarPicture() {
    QImage picture(34, 16, QImage::Format_RGB888);
    picture.fill(platform::ToQRgb(kPictureColour));
    const std::string path = folder_.Write("SLI/SCR/LOV/GREENdolarM.BMP");
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    GameFolder = folder_.str();
  }

  // Shows the report modally with `days` to credit; `whileShown` runs over
  // it, then a click on the free area closes it.
  void ShowReport(int days, std::function<void()> whileShown = {}) {
    report_.Tag = days;
    Later([this, whileShown] {
      Settle();
      if (whileShown) whileShown();
      testing::Click(report_, 400, 200);
    });
    report_.ShowModal();
  }

  // A pixel of the report as it was when it last closed.
  Colour Pixel(int x, int y) const { return platform::FromQRgb(shown_.pixel(x, y)); }
  // Whether the colour is found in the rectangle of the report.
  bool Holds(platform::Rect rect, Colour colour) const { return testing::HasColourIn(shown_, rect, colour); }

  testing::FakeTime time_;
  testing::TempFolder folder_;
  std::string gameFolder_;
  TF_noviDan report_;
  QImage shown_;
};

TEST_F(DailyReportFormTest, ASilverSheetCentredOnTheScreen) {
  EXPECT_EQ(report_.Width(), 515);
  EXPECT_EQ(report_.Height(), 380);
  EXPECT_EQ(report_.Left(), (800 - 515) / 2);
  EXPECT_EQ(report_.Top(), (600 - 380) / 2);
  ShowReport(0);
  EXPECT_EQ(Pixel(0, 0), colours::kBlack);
  EXPECT_EQ(Pixel(0, 200), colours::kBlack) << "the left edge";
  EXPECT_EQ(Pixel(514, 200), colours::kBlack) << "the right edge, three pixels wide";
  EXPECT_EQ(Pixel(513, 200), colours::kBlack);
  EXPECT_EQ(Pixel(200, 378), colours::kBlack) << "the bottom edge";
  EXPECT_EQ(Pixel(5, 150), kSilver);
  EXPECT_EQ(Pixel(505, 200), kSilver);
  EXPECT_EQ(Pixel(490, 340), Rgb(235, 235, 235)) << "the bottom band";
  EXPECT_EQ(Pixel(490, 314), colours::kBlack) << "the band's top line";
  EXPECT_EQ(Pixel(257, 200), colours::kBlack) << "the column separator";
  EXPECT_EQ(Pixel(400, 25), colours::kBlack) << "the header's line";
  EXPECT_EQ(Pixel(499, 53), colours::kGrey) << "the rule under the column heads";
}

// Read, the report goes away on Enter or Escape as on a click.
TEST_F(DailyReportFormTest, EnterOrEscapeClosesIt) {
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    testing::LeftOpenRescue rescue([&] { testing::Click(report_, 400, 200); });
    report_.Tag = 0;
    Later([&] {
      Settle();
      testing::Key(key);
      rescue.Arm();
    });
    report_.ShowModal();
    EXPECT_TRUE(rescue.ClosedInTime()) << key;
  }
}

TEST_F(DailyReportFormTest, EachShowingCreditsTheDaysOnceAndARepaintNothingMore) {
  Object(1, 8, kMexico, 30);  // 3,000 a day
  std::int32_t whileShown = 0;
  std::int32_t afterRepaints = 0;
  ShowReport(2, [&] {
    whileShown = GameStatus.Cash;
    report_.Repaint();
    platform::Form cover(200, 100);  // covers the report, then uncovers it
    cover.Show();
    Settle();
    cover.Close();
    Settle();
    afterRepaints = GameStatus.Cash;
  });
  EXPECT_EQ(whileShown, 7000);
  EXPECT_EQ(afterRepaints, 7000);
  EXPECT_EQ(GameStatus.Cash, 7000);

  ShowReport(1);
  EXPECT_EQ(GameStatus.Cash, 10000) << "the next showing credits its own day";
}

TEST_F(DailyReportFormTest, AClickAnywhereClosesIt) {
  for (const platform::Point at : {platform::Point{3, 3}, platform::Point{510, 375}, platform::Point{300, 60}}) {
    report_.Tag = 0;
    Later([&] {
      Settle();
      testing::Click(report_, at.x, at.y);
    });
    report_.ShowModal();
    EXPECT_FALSE(report_.Visible());
  }
}

TEST_F(DailyReportFormTest, StoreRowsStandOneRowHeightApart) {
  struct Case {
    int objects;
    int height;
  };
  for (const Case c : {Case{4, 15}, Case{20, 13}, Case{25, 11}}) {
    SCOPED_TRACE(std::to_string(c.objects) + " stores");
    ClearMoPR();
    for (int i = 1; i <= c.objects; ++i) Object(i, 8, i % 2 ? kMexico : kJapan, 10);
    ShowReport(0);
    const DailyReportContent content = BuildDailyReport();
    ASSERT_EQ(content.rowHeight, c.height);
    // The leading "1" of each row's "1,000$": the same height in every row.
    platform::Bitmap measure(1, 1);
    measure.Canvas().font = {"ARIAL", 8, kGreen, true};
    std::set<int> offsets;
    for (const DailyReportRow& row : content.stores.rows) {
      SCOPED_TRACE("row at " + std::to_string(row.y));
      ASSERT_EQ(row.profit, "1,000$");
      const int left = 495 - measure.Canvas().TextWidth(row.profit);
      const int right = 495 - measure.Canvas().TextWidth(row.profit.substr(1));
      int top = -1;
      for (int y = row.y; y < row.y + c.height && top < 0; ++y)
        if (Holds({left, y, right, y + 1}, kGreen)) top = y;
      ASSERT_GE(top, 0) << "its profit";
      offsets.insert(top - row.y);
    }
    EXPECT_EQ(offsets.size(), 1u) << "every row one row height below the one before";
  }
}

TEST_F(DailyReportFormTest, TheTotalsRowShowsThePictureAndTheTotalProfit) {
  Object(1, 8, kMexico, 30);
  ShowReport(0);
  const int y = BuildDailyReport().stores.totalsY;
  const int E = 495;
  EXPECT_EQ(Pixel(E - 199, y + 5), kPictureColour);
  EXPECT_EQ(Pixel(E - 199 + 33, y + 5 + 10), kPictureColour);
  EXPECT_TRUE(Holds({E - 80, y + 4, E, y + 18}, kGreen)) << "the total profit";
  EXPECT_EQ(Pixel(E + 4, y + 1), colours::kBlack) << "the totals' line";
}

TEST_F(DailyReportFormTest, AMissingPictureIsNamedOnceAndTheReportIsPaintedWithoutIt) {
  const testing::TempFolder empty;
  GameFolder = empty.str();
  testing::MessageRecorder messages;
  Object(1, 8, kMexico, 30);
  ShowReport(0, [this] { report_.Repaint(); });
  ShowReport(0);
  ASSERT_EQ(messages.messages().size(), 1u) << "named once, however often the report is painted";
  EXPECT_THAT(messages.messages()[0], ::testing::HasSubstr("GREENdolarM.BMP"));
  const int y = BuildDailyReport().stores.totalsY;
  EXPECT_TRUE(Holds({495 - 80, y + 4, 495, y + 18}, kGreen)) << "the total profit after the picture";
  EXPECT_TRUE(Holds({11, 265, 200, 300}, colours::kBlack)) << "the competition's line";
}

TEST_F(DailyReportFormTest, TheFactoryHintIsDrawnOnlyWhenProductionFallsShortOfSomeSales) {
  struct Case {
    std::uint16_t production;  // 0: no factory
    std::uint16_t sales;       // 0: no store
    bool hint;
  };
  for (const Case c : {Case{0, 0, false}, Case{30, 0, false}, Case{20, 30, true}, Case{30, 30, false}}) {
    SCOPED_TRACE("production " + std::to_string(c.production) + " sales " + std::to_string(c.sales));
    ClearMoPR();
    if (c.production > 0) Object(1, 7, kJapan, c.production);
    if (c.sales > 0) Object(2, 8, kJapan, c.sales);
    ShowReport(0);
    const int y = BuildDailyReport().stores.totalsY;
    EXPECT_EQ(Holds({495 - 199, y + 16, 495, y + 32}, colours::kYellow), c.hint);
  }
}

TEST_F(DailyReportFormTest, ATimedMissionShowsItsDeadlineBoxesAnUntimedOneAsSoonAsPossible) {
  GameStatus.GameClock.Day = 2;
  GameStatus.Deadlines[1] = 5;
  GameStatus.Deadlines[2] = 8;
  GameStatus.Deadlines[3] = 10;
  ShowReport(0);
  EXPECT_EQ(Pixel(130, 335), colours::kYellow) << "the box of \"Major Victory\"";
  EXPECT_EQ(Pixel(130, 350), kSilver) << "the box of \"Victory\", one under the other";
  EXPECT_EQ(Pixel(130, 365), Rgb(221, 111, 0)) << "the box of \"Draw\"";

  GameStatus.Deadlines.Fill(0);
  ShowReport(0);
  EXPECT_FALSE(Holds({128, 332, 178, 378}, colours::kYellow));
  EXPECT_TRUE(Holds({128, 332, 250, 348}, colours::kBlack)) << "\"As soon as possible!\"";
}

// The day's end with the real report: it credits the days the report covers.
TEST_F(DailyReportFormTest, TheDaysEndCreditsTheProfitOfEveryDayItCovers) {
  Object(1, 8, kMexico, 30);
  testing::FakeScreens screens;
  int shown = 0;
  // The real report stands in for the fake's, with the Tag the day's end gave it.
  screens.Answer(FormId::F_noviDan, [&] {
    ++shown;
    report_.Tag = screens.Tag(FormId::F_noviDan);
    Later([this] {
      Settle();
      testing::Click(report_, 100, 100);
    });
    return report_.ShowModal();
  });
  struct Case {
    std::uint8_t days;
    std::int32_t credit;
  };
  for (const Case c : {Case{0, 0}, Case{1, 3000}, Case{2, 6000}, Case{3, 9000}}) {
    SCOPED_TRACE(std::to_string(c.days) + " days");
    GameStatus.Cash = 1000;
    GameStatus.GameClock.DaysSinceReport = c.days;
    FF_END_OF_DAY(1);
    EXPECT_EQ(GameStatus.Cash, 1000 + c.credit);
    EXPECT_EQ(GameStatus.GameClock.DaysSinceReport, 0);
  }
  EXPECT_EQ(shown, 4);
}

}  // namespace
}  // namespace vantor
