// The tutorial played by clicks on the headless desktop: from the main menu
// through the briefing to the map, its continent view, the market and the
// fashion show's contest to the last step and the menu, each step where it
// belongs with the prompts it leaves behind; "Quit Tutorial" answered No
// and Yes; the last step held back while a screen is open over the map; and
// the quick-help window's pages and its MORE HELP.

#include "frontend/forms/tutorial_form.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/game/life_cycle.h"
#include "core/state/game_state.h"
#include "frontend/character/character_choice.h"
#include "frontend/forms/briefing_form.h"
#include "frontend/forms/character_form.h"
#include "frontend/forms/main_menu_form.h"
#include "frontend/forms/mission_choice_form.h"
#include "frontend/forms/quick_help_form.h"
#include "frontend/missions/mission_start.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "frontend/tutorial/tutorial_steps.h"
#include "operations/forms/market_form.h"
#include "operations/forms/objects_overview_form.h"
#include "operations/forms/world_map_form.h"
#include "platform/temp_folder.h"
#include "platform/ui/picture.h"
#include "support/contest_player.h"
#include "support/dialog_script.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/generated_game_folder.h"
#include "support/message_recorder.h"
#include "support/placement_wait.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

using testing::Click;
using testing::Later;
using testing::PixelAt;
using testing::Settle;

constexpr Colour kGrey = Rgb(128, 128, 128);
// Long enough for a loaded machine; a wait that ends early costs nothing.
constexpr int kWaitMs = 8000;

// The polls of a test; they go with it, fired or not.
QObject* polls = nullptr;

// Runs `action` once `ready` holds, from whichever event loop runs then.
void When(std::function<bool()> ready, std::function<void()> action) {
  auto* poll = new QTimer(polls);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, ready, action] {
    if (!ready()) return;
    poll->stop();
    Settle();
    action();
  });
  poll->start();
}

// Runs `action` once `form` shows (and `also` holds, when given), from
// inside its modal loop.
void WhenShown(platform::Form& form, std::function<void()> action, std::function<bool()> also = {}) {
  When([&form, also] { return form.Visible() && (!also || also()); }, std::move(action));
}

bool HasColourIn(const QImage& image, const platform::Rect& area, Colour colour) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (PixelAt(image, x, y) == colour) return true;
  return false;
}

class TutorialScreensTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    testing::UseGeneratedGameFolder();
    // The generated pictures, and a name folder of this test's own.
    for (const auto& entry : std::filesystem::directory_iterator(testing::GeneratedGameFolder())) {
      if (entry.path().filename() == "BIN") continue;
      std::filesystem::create_directory_symlink(entry.path(), folder.path() / entry.path().filename());
    }
    std::filesystem::create_directories(folder.path() / "BIN" / "BAZ");
    SetPlacementWait(testing::NoPlacementWait);
    RunStartUpSequence();
    GameFolder = folder.str();
    LoadSharedPictures();
    Settings.SavedScreenMode.ScreenModeChecked = 1;
    polls = new QObject;
    screens = StartScreens();
    forms = static_cast<FormSet*>(screens.get());
    Settle();
  }
  void TearDown() override {
    delete polls;
    polls = nullptr;
    screens.reset();
    SetPlacementWait(nullptr);
    ScreenTest::TearDown();
  }

  TF_MENI& Menu() { return static_cast<TF_MENI&>(forms->Get(FormId::F_MENI)); }
  TF_SCEN& Choice() { return static_cast<TF_SCEN&>(forms->Get(FormId::F_SCEN)); }
  TF_igrac& Character() { return static_cast<TF_igrac&>(forms->Get(FormId::F_igrac)); }
  TF_misija& Briefing() { return static_cast<TF_misija&>(forms->Get(FormId::F_misija)); }
  Tf_mapa& Map() { return static_cast<Tf_mapa&>(forms->Get(FormId::f_mapa)); }
  TF_tut& Tut() { return static_cast<TF_tut&>(forms->Get(FormId::F_tut)); }
  TF_BUY& Market() { return static_cast<TF_BUY&>(forms->Get(FormId::F_BUY)); }
  TF_QHELP& QuickHelp() { return static_cast<TF_QHELP&>(forms->Get(FormId::F_QHELP)); }
  TF_Baza3& Overview() { return static_cast<TF_Baza3&>(forms->Get(FormId::F_Baza3)); }

  // A click on the window's text, away from "Quit Tutorial", and what it
  // asked to be drawn, as before the player's next click.
  void ClickTutorial() {
    Click(Tut(), 20, 120);
    Settle();
  }
  platform::Point TutAt() { return {Tut().Left(), Tut().Top()}; }

  // The tutorial mission on the map, its window about to show with `step`.
  void OnTheMapWithStep(int step) {
    ASSERT_TRUE(SC_PUNIizMSCENuG(1));
    GameStatus.TutorialMode = 1;
    Tut().Tag = step;
    // Running since the start, it would tick as soon as the map shows.
    Map().Timer1.SetEnabled(false);
    Menu().Hide();
    Map().Show();
    Settle();
    Map().Timer1.SetEnabled(true);
  }

  testing::TempFolder folder;
  testing::FakeTime time;
  testing::MessageRecorder messages;
  testing::DialogScript dialogs;
  testing::FakeScreens fakes;  // the display and the program start
  std::shared_ptr<void> screens;
  FormSet* forms = nullptr;
};

TEST_F(TutorialScreensTest, TheTutorialMissionLeadsFromTheMenuThroughTheBriefingToTheMap) {
  Click(Menu().sbtNEW);
  Settle();
  Click(Choice().btSELECT);  // list row 1: the tutorial
  Settle();
  ASSERT_EQ(GameStatus.TutorialMode, 1);
  Click(Character(), CharacterCellLeft(1) + 50, kCharacterCellTop + 50);
  Settle();

  std::vector<std::pair<int, platform::Point>> briefingSteps;
  bool briefingDone = false;
  // The briefing's timer opens the window with the game concept.
  WhenShown(Tut(), [&] {
    EXPECT_EQ(Tut().Tag, TutorialStep::kConcept);
    EXPECT_FALSE(Tut().sbtClose.Visible());
    const QImage shown = Tut().Surface();
    EXPECT_EQ(PixelAt(shown, kTutorialWidth - 1, kTutorialHeight - 1), colours::kBlack);  // the edge
    EXPECT_EQ(PixelAt(shown, 100, 225), kGrey);
    EXPECT_TRUE(HasColourIn(shown, platform::Bounds(2, 2, 20, 10), colours::kRed));    // " TUTORIAL "
    EXPECT_TRUE(HasColourIn(shown, platform::Bounds(10, 46, 60, 14), colours::kRed));  // "TRAVEL"
    EXPECT_TRUE(HasColourIn(shown, platform::Bounds(120, kTutorialHeight - 16, 100, 12), colours::kYellow));
    EXPECT_FALSE(HasColourIn(shown, platform::Bounds(kTutorialWidth - 60, 3, 50, 50), kGrey));  // the tutor
    for (int click = 0; click < 4; ++click) {
      briefingSteps.push_back({Tut().ShownTutorialStep(), TutAt()});
      ClickTutorial();
      EXPECT_EQ(Tut().Tag, Tut().ShownTutorialStep());  // written back as it is drawn
    }
    briefingSteps.push_back({Tut().ShownTutorialStep(), TutAt()});
    EXPECT_FALSE(Tut().sbtClose.Visible());  // decided when it opened
    ClickTutorial();                         // step 13 closes it
    briefingDone = true;
  });
  // Once the window has closed over the briefing, from the briefing's own loop.
  When([&] { return briefingDone && !Tut().Visible() && Briefing().Visible(); },
       [&] {
         // The prompt it left on the briefing.
         const QImage briefing = Briefing().Surface();
         EXPECT_EQ(PixelAt(briefing, 220, 215), kGrey);
         EXPECT_TRUE(HasColourIn(briefing, platform::Bounds(5, 170, 30, 10), colours::kRed));
         EXPECT_TRUE(HasColourIn(briefing, platform::Bounds(5, 185, 200, 30), colours::kYellow));
         Click(Briefing(), 300, 250);
       });
  // Then the map's timer shows the world map's first step, with "Quit Tutorial".
  bool onTheMap = false;
  WhenShown(
      Tut(),
      [&] {
        EXPECT_EQ(Tut().ShownTutorialStep(), TutorialStep::kWorldMap);
        EXPECT_EQ(TutAt(), (platform::Point{230, 182}));
        EXPECT_TRUE(Tut().sbtClose.Visible());
        onTheMap = true;
        Tut().Close();
      },
      [&] { return !Briefing().Visible(); });
  Click(Character().sbtIzabraoIgraca);
  Settle();
  EXPECT_EQ(briefingSteps, (std::vector<std::pair<int, platform::Point>>{
                               {5, {230, 182}}, {10, {230, 182}}, {11, {185, 40}}, {12, {160, 25}}, {13, {155, 227}}}));
  ASSERT_TRUE(Map().Visible());

  EXPECT_TRUE(testing::RunUntil([&] { return onTheMap && !Tut().Visible(); }, kWaitMs));
  EXPECT_FALSE(Map().Timer1.Enabled());
}

// However soon the player clicks the briefing, before its timer's first
// tick, and whatever step the last tutorial ended at, the tutorial opens at
// its first step.
class TutorialStartTest : public TutorialScreensTest {
 protected:
  int FirstStepWhenTheBriefingIsClickedAtOnce(int leftBefore) {
    Tut().Tag = leftBefore;
    Click(Menu().sbtNEW);
    Settle();
    Click(Choice().btSELECT);  // list row 1: the tutorial
    Settle();
    Click(Character(), CharacterCellLeft(1) + 50, kCharacterCellTop + 50);
    Settle();
    int first = -1;
    When([&] { return Briefing().Visible() && !Tut().Visible() && first == -1; }, [&] { Click(Briefing(), 300, 250); });
    WhenShown(Tut(), [&] {
      first = Tut().ShownTutorialStep();
      Tut().Close();
    });
    When([&] { return Briefing().Visible() && !Tut().Visible() && first != -1; }, [&] { Click(Briefing(), 300, 250); });
    Click(Character().sbtIzabraoIgraca);
    Settle();
    testing::RunUntil([&] { return first != -1 && !Tut().Visible(); }, 1500);
    return first;
  }
};

TEST_F(TutorialStartTest, TheFirstTutorialStartsAtItsFirstStepWhenTheBriefingIsClickedAtOnce) {
  EXPECT_EQ(FirstStepWhenTheBriefingIsClickedAtOnce(0), TutorialStep::kConcept);
}

TEST_F(TutorialStartTest, ATutorialAfterOneThatEndedStartsAtItsFirstStepToo) {
  EXPECT_EQ(FirstStepWhenTheBriefingIsClickedAtOnce(TutorialStep::kEnd), TutorialStep::kConcept);
}

TEST_F(TutorialScreensTest, TheMapsStepsLeadToTheContinentMap) {
  OnTheMapWithStep(TutorialStep::kWorldMap);
  std::vector<std::pair<int, platform::Point>> mapSteps;
  bool mapDone = false;
  WhenShown(Tut(), [&] {
    EXPECT_TRUE(Tut().sbtClose.Visible());
    for (int click = 0; click < 5; ++click) {
      mapSteps.push_back({Tut().ShownTutorialStep(), TutAt()});
      ClickTutorial();
    }
    mapSteps.push_back({Tut().ShownTutorialStep(), TutAt()});
    ClickTutorial();  // step 25 closes it
    mapDone = true;
  });
  ASSERT_TRUE(testing::RunUntil([&] { return mapDone && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(
      mapSteps,
      (std::vector<std::pair<int, platform::Point>>{
          {20, {230, 182}}, {21, {230, 182}}, {22, {230, 182}}, {23, {265, 10}}, {24, {265, 347}}, {25, {65, 317}}}));
  EXPECT_FALSE(Map().Timer1.Enabled());
  EXPECT_EQ(GameStatus.TutorialPage, 27);
  EXPECT_EQ(Tut().Tag, 27);
  // "click for continent map" and its arrow down to North America's label.
  QImage map = Map().Surface();
  EXPECT_EQ(PixelAt(map, 245, 170), kGrey);
  EXPECT_EQ(PixelAt(map, 150, 225), colours::kRed);
  EXPECT_EQ(PixelAt(map, 150, 230), colours::kYellow);

  // North America opens the continent map's step where the last click placed the window.
  bool continentDone = false;
  WhenShown(Tut(), [&] {
    EXPECT_EQ(Tut().ShownTutorialStep(), 27);
    EXPECT_EQ(TutAt(), (platform::Point{390, 30}));
    EXPECT_TRUE(Tut().sbtClose.Visible());
    ClickTutorial();
    continentDone = true;
  });
  Click(Map().lbAME);
  ASSERT_TRUE(testing::RunUntil([&] { return continentDone && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(GameStatus.MapView, 2);
  EXPECT_EQ(GameStatus.TutorialPage, 30);
  EXPECT_EQ(Tut().Tag, 30);
  EXPECT_EQ(TutAt(), (platform::Point{450, 60}));
  map = Map().Surface();
  EXPECT_EQ(PixelAt(map, 535, 328), kGrey);          // "click for city Market"
  EXPECT_EQ(PixelAt(map, 595, 320), colours::kRed);  // the arrow to the market button
  EXPECT_EQ(GameStatus.TutorialMode, 1);
}

TEST_F(TutorialScreensTest, TheMarketExplainsItselfAndSendsThePlayerBackToTheMap) {
  // As North America's step leaves it: the market's page next, the window where it placed it.
  OnTheMapWithStep(TutorialStep::kCityMarket);
  GameStatus.TutorialPage = TutorialStep::kCityMarket;
  Tut().SetPosition(450, 60);
  forms->SetTimerEnabled(FormId::F_BUY, true);
  std::vector<std::pair<int, platform::Point>> steps;
  bool done = false;
  WhenShown(Tut(), [&] {
    EXPECT_FALSE(Tut().sbtClose.Visible());
    steps.push_back({Tut().ShownTutorialStep(), TutAt()});
    ClickTutorial();
    steps.push_back({Tut().ShownTutorialStep(), TutAt()});
    ClickTutorial();  // step 31 closes it
    done = true;
  });
  Click(Map().sbtBUY);
  ASSERT_TRUE(testing::RunUntil([&] { return done && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(steps, (std::vector<std::pair<int, platform::Point>>{{30, {450, 60}}, {31, {14, 285}}}));
  EXPECT_EQ(Tut().Tag, TutorialStep::kObjectsHint);
  EXPECT_FALSE(Market().Timer1.Enabled());
  EXPECT_TRUE(Map().Timer1.Enabled());
  // "click to return to map" and its arrow down to the map button.
  EXPECT_EQ(PixelAt(Market().Surface(), 715, 240), kGrey);
  EXPECT_EQ(PixelAt(Market().Surface(), 633, 295), colours::kRed);

  // Back on the map, its timer points to the company objects.
  Click(Market().sbtBUY);
  Settle();
  ASSERT_TRUE(Map().Visible());
  EXPECT_TRUE(testing::RunUntil([&] { return PixelAt(Map().Surface(), 600, 350) == colours::kRed; }, kWaitMs));
  EXPECT_EQ(PixelAt(Map().Surface(), 545, 358), kGrey);
}

TEST_F(TutorialScreensTest, TheFashionShowExplainsTheContestAndTheMapThenEndsTheTutorial) {
  OnTheMapWithStep(TutorialStep::kCombat);  // as the company objects' step leaves it
  Tut().SetPosition(14, 285);
  std::vector<std::pair<int, platform::Point>> steps;
  const auto clickThrough = [&](int clicks) {
    for (int i = 0; i < clicks; ++i) {
      steps.push_back({Tut().ShownTutorialStep(), TutAt()});
      ClickTutorial();
    }
  };
  const auto showing = [&](int step) { return [&, step] { return Tut().ShownTutorialStep() == step; }; };
  WhenShown(
      Tut(), [&] { clickThrough(3); }, showing(TutorialStep::kCombat));
  WhenShown(
      Tut(), [&] { clickThrough(2); }, showing(TutorialStep::kCombatVictory));
  bool ended = false;
  WhenShown(
      Tut(),
      [&] {
        // Only once the contest and its messages are over.
        EXPECT_FALSE(forms->Get(FormId::F_COMBAT).Visible());
        EXPECT_FALSE(forms->Get(FormId::F_PORraz).Visible());
        EXPECT_TRUE(Map().Visible());
        steps.push_back({Tut().ShownTutorialStep(), TutAt()});
        ended = true;
        ClickTutorial();
      },
      showing(TutorialStep::kEnd));
  {
    testing::ContestPlayer player(*forms, testing::ContestPlayer::Answer::kAccept);
    Click(Map().sbtFashionShow);
    EXPECT_EQ(player.announcements, 1);
  }
  ASSERT_TRUE(testing::RunUntil([&] { return ended && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(steps,
            (std::vector<std::pair<int, platform::Point>>{
                {50, {14, 285}}, {51, {456, 10}}, {53, {56, 210}}, {55, {56, 210}}, {56, {456, 10}}, {60, {456, 10}}}));
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_FALSE(Map().Visible());
  EXPECT_TRUE(Menu().Visible());
}

// The whole tutorial in one go, each screen reached as the player reaches it,
// so no step depends on a state set up by hand.
TEST_F(TutorialScreensTest, TheWholeTutorialIsPlayedByClicksFromTheMenuBackToTheMenu) {
  std::vector<std::pair<int, platform::Point>> steps;
  const auto clickThrough = [&](int clicks) {
    for (int i = 0; i < clicks; ++i) {
      steps.push_back({Tut().ShownTutorialStep(), TutAt()});
      ClickTutorial();
    }
  };
  const auto showing = [&](int step) { return [&, step] { return Tut().ShownTutorialStep() == step; }; };

  // The menu, the tutorial's row of the mission list and a character.
  Click(Menu().sbtNEW);
  Settle();
  Click(Choice().btSELECT);
  Settle();
  ASSERT_EQ(GameStatus.TutorialMode, 1);
  const std::int32_t missionCash = GameStatus.Cash;
  Click(Character(), CharacterCellLeft(1) + 50, kCharacterCellTop + 50);
  Settle();

  // The briefing: the concept and its four pages, no "Quit Tutorial".
  bool briefingDone = false;
  WhenShown(
      Tut(),
      [&] {
        EXPECT_FALSE(Tut().sbtClose.Visible());
        clickThrough(5);
        briefingDone = true;
      },
      showing(TutorialStep::kConcept));
  When([&] { return briefingDone && !Tut().Visible() && Briefing().Visible(); },
       [&] {
         const QImage briefing = Briefing().Surface();
         EXPECT_EQ(PixelAt(briefing, 220, 215), kGrey);  // "then click to continue."
         EXPECT_TRUE(HasColourIn(briefing, platform::Bounds(5, 185, 200, 30), colours::kYellow));
         Click(Briefing(), 300, 250);
       });
  // The map's timer: the world map's six steps, with "Quit Tutorial".
  bool mapDone = false;
  WhenShown(
      Tut(),
      [&] {
        EXPECT_TRUE(Tut().sbtClose.Visible());
        clickThrough(6);
        mapDone = true;
      },
      [&] { return !Briefing().Visible() && Tut().ShownTutorialStep() == TutorialStep::kWorldMap; });
  Click(Character().sbtIzabraoIgraca);
  Settle();
  ASSERT_TRUE(Map().Visible());
  ASSERT_TRUE(testing::RunUntil([&] { return mapDone && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(Tut().Tag, 27);
  EXPECT_EQ(GameStatus.TutorialPage, 27);
  QImage map = Map().Surface();
  EXPECT_EQ(PixelAt(map, 245, 170), kGrey);          // "click for continent map"
  EXPECT_EQ(PixelAt(map, 150, 225), colours::kRed);  // its arrow down to North America

  // North America: the continent map's step, then the prompt for the market.
  bool continentDone = false;
  WhenShown(Tut(), [&] {
    EXPECT_TRUE(Tut().sbtClose.Visible());
    clickThrough(1);
    continentDone = true;
  });
  Click(Map().lbAME);
  ASSERT_TRUE(testing::RunUntil([&] { return continentDone && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(GameStatus.MapView, 2);
  EXPECT_EQ(Tut().Tag, 30);
  map = Map().Surface();
  EXPECT_EQ(PixelAt(map, 535, 328), kGrey);          // "click for city Market"
  EXPECT_EQ(PixelAt(map, 595, 320), colours::kRed);  // the arrow to the market button

  // The market's timer: its two steps, then the way back to the map.
  bool marketDone = false;
  WhenShown(Tut(), [&] {
    EXPECT_FALSE(Tut().sbtClose.Visible());
    clickThrough(2);
    marketDone = true;
  });
  Click(Map().sbtBUY);
  ASSERT_TRUE(testing::RunUntil([&] { return marketDone && !Tut().Visible(); }, kWaitMs));
  Settle();
  ASSERT_TRUE(Market().Visible());
  EXPECT_EQ(Tut().Tag, TutorialStep::kObjectsHint);
  EXPECT_EQ(PixelAt(Market().Surface(), 715, 240), kGrey);          // "click to return to map"
  EXPECT_EQ(PixelAt(Market().Surface(), 633, 295), colours::kRed);  // down to the map button
  Click(Market().sbtBUY);
  Settle();
  ASSERT_TRUE(Map().Visible());
  // The map's hint at the company objects.
  ASSERT_TRUE(testing::RunUntil([&] { return PixelAt(Map().Surface(), 600, 350) == colours::kRed; }, kWaitMs));
  EXPECT_TRUE(HasColourIn(Map().Surface(), platform::Bounds(350, 342, 60, 14), colours::kYellow));
  EXPECT_FALSE(Tut().Visible());

  // The company objects overview's timer: its step, then back to the map.
  bool overviewDone = false;
  bool overviewChecked = false;
  WhenShown(
      Tut(),
      [&] {
        EXPECT_FALSE(Tut().sbtClose.Visible());
        clickThrough(1);
        overviewDone = true;
      },
      [&] { return Overview().Visible(); });
  When([&] { return overviewDone && !Tut().Visible() && Overview().Visible(); },
       [&] {
         EXPECT_EQ(Tut().Tag, TutorialStep::kCombat);
         const QImage overview = Overview().Surface();
         EXPECT_EQ(PixelAt(overview, 455, 205), kGrey);  // "click to return to map"
         EXPECT_TRUE(HasColourIn(overview, platform::Bounds(290, 190, 100, 14), colours::kYellow));
         overviewChecked = true;
         Click(Overview(), 700, 300);
       });
  // Without its step the overview would hold the test in its modal loop.
  auto* guard = new QTimer(polls);
  guard->setSingleShot(true);
  QObject::connect(guard, &QTimer::timeout, [&] {
    if (!Overview().Visible() || overviewChecked) return;
    ADD_FAILURE() << "the company objects step did not close over the overview";
    if (Tut().Visible()) Tut().Close();
    Overview().Close();
  });
  guard->start(kWaitMs);
  Click(Map().sbtBAZEpregled);  // returns once the overview has closed
  guard->stop();
  Settle();
  ASSERT_TRUE(overviewChecked);
  ASSERT_TRUE(Map().Visible());
  // The map's hint at the fashion show.
  ASSERT_TRUE(testing::RunUntil([&] { return PixelAt(Map().Surface(), 750, 295) == colours::kRed; }, kWaitMs));
  EXPECT_TRUE(HasColourIn(Map().Surface(), platform::Bounds(630, 232, 60, 14), colours::kYellow));

  // The fashion show: the combat screen's steps, the contest to its end, and
  // the map's last step, which leads to the menu.
  WhenShown(
      Tut(), [&] { clickThrough(3); }, showing(TutorialStep::kCombat));
  WhenShown(
      Tut(), [&] { clickThrough(2); }, showing(TutorialStep::kCombatVictory));
  bool ended = false;
  WhenShown(
      Tut(),
      [&] {
        EXPECT_FALSE(forms->Get(FormId::F_COMBAT).Visible());
        EXPECT_TRUE(Map().Visible());
        EXPECT_FALSE(Tut().sbtClose.Visible());
        steps.push_back({Tut().ShownTutorialStep(), TutAt()});
        ended = true;
        ClickTutorial();
      },
      showing(TutorialStep::kEnd));
  {
    testing::ContestPlayer player(*forms, testing::ContestPlayer::Answer::kAccept);
    Click(Map().sbtFashionShow);
    EXPECT_EQ(player.announcements, 1);
    EXPECT_GE(player.fights, 1);
  }
  ASSERT_TRUE(testing::RunUntil([&] { return ended && !Tut().Visible(); }, kWaitMs));
  Settle();

  EXPECT_EQ(steps, (std::vector<std::pair<int, platform::Point>>{
                       {5, {230, 182}},  {10, {230, 182}}, {11, {185, 40}},  {12, {160, 25}}, {13, {155, 227}},
                       {20, {230, 182}}, {21, {230, 182}}, {22, {230, 182}}, {23, {265, 10}}, {24, {265, 347}},
                       {25, {65, 317}},  {27, {390, 30}},  {30, {450, 60}},  {31, {14, 285}}, {40, {14, 285}},
                       {50, {14, 285}},  {51, {456, 10}},  {53, {56, 210}},  {55, {56, 210}}, {56, {456, 10}},
                       {60, {456, 10}}}));
  // Back at the menu with the game as a reset from the menu leaves it.
  EXPECT_TRUE(Menu().Visible());
  EXPECT_FALSE(Map().Visible());
  EXPECT_EQ(MapClosingFlag, 1);
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_NE(missionCash, DefaultRecords::kGameStatus.Cash);
  EXPECT_EQ(GameStatus.Cash, DefaultRecords::kGameStatus.Cash);
  EXPECT_EQ(GameStatus.TutorialPage, DefaultRecords::kGameStatus.TutorialPage);
  EXPECT_EQ(GameStatus.MapView, DefaultRecords::kGameStatus.MapView);
  EXPECT_EQ(GameStatus.MayAct, 1);
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TutorialScreensTest, TheMapPointsToTheCompanyObjectsAndToTheFashionShow) {
  struct Case {
    int step;
    platform::Point arrow;
    platform::Point text;
  };
  const Case cases[] = {{35, {600, 350}, {350, 342}}, {50, {750, 295}, {630, 232}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    OnTheMapWithStep(c.step);
    Map().Repaint();
    EXPECT_NE(PixelAt(Map().Surface(), c.arrow.x, c.arrow.y), colours::kRed);
    ASSERT_TRUE(
        testing::RunUntil([&] { return PixelAt(Map().Surface(), c.arrow.x, c.arrow.y) == colours::kRed; }, kWaitMs));
    EXPECT_TRUE(HasColourIn(Map().Surface(), platform::Bounds(c.text.x, c.text.y, 60, 14), colours::kYellow));
    EXPECT_TRUE(Map().Timer1.Enabled());  // drawn again at every tick
    EXPECT_FALSE(Tut().Visible());
    Map().Timer1.SetEnabled(false);
    Map().Hide();
  }
}

// The prompt by the command panel ends inside the screen, its red copy one
// pixel further too: the screen's last column holds nothing of it.
TEST_F(TutorialScreensTest, TheFashionShowPromptEndsInsideTheScreensEdge) {
  const platform::Rect lastColumn = platform::Bounds(799, 232, 1, 20);
  OnTheMapWithStep(TutorialStep::kCombat);
  Map().Timer1.SetEnabled(false);
  Map().Repaint();
  const bool yellowBefore = HasColourIn(Map().Surface(), lastColumn, colours::kYellow);
  const bool redBefore = HasColourIn(Map().Surface(), lastColumn, colours::kRed);
  Map().Timer1.SetEnabled(true);
  ASSERT_TRUE(testing::RunUntil([&] { return PixelAt(Map().Surface(), 750, 295) == colours::kRed; }, kWaitMs));
  EXPECT_EQ(HasColourIn(Map().Surface(), lastColumn, colours::kYellow), yellowBefore);
  EXPECT_EQ(HasColourIn(Map().Surface(), lastColumn, colours::kRed), redBefore);
  EXPECT_TRUE(HasColourIn(Map().Surface(), platform::Bounds(770, 232, 29, 20), colours::kYellow))
      << "the prompt's end, \"Show\", is written";
  Map().Timer1.SetEnabled(false);
  Map().Hide();
}

TEST_F(TutorialScreensTest, QuitTutorialAnsweredNoGoesOnAndYesLeavesForTheMenu) {
  OnTheMapWithStep(TutorialStep::kWorldMap);
  GameStatus.Cash = 777;
  bool done = false;
  WhenShown(Tut(), [&] {
    ASSERT_TRUE(Tut().sbtClose.Visible());
    dialogs.Answer(platform::MessageAnswer::No);
    Click(Tut().sbtClose);
    EXPECT_TRUE(Tut().Visible());
    EXPECT_EQ(Tut().ShownTutorialStep(), 20);
    EXPECT_EQ(GameStatus.TutorialMode, 1);
    ClickTutorial();
    EXPECT_EQ(Tut().ShownTutorialStep(), 21);  // the window goes on where it was
    dialogs.Answer(platform::MessageAnswer::Yes);
    Click(Tut().sbtClose);
    done = true;
  });
  ASSERT_TRUE(testing::RunUntil([&] { return done && !Tut().Visible(); }, kWaitMs));
  Settle();
  ASSERT_EQ(dialogs.asked().size(), 2u);
  EXPECT_EQ(dialogs.asked()[0].text, "Are you sure you want to exit Tutorial?");
  EXPECT_EQ(dialogs.asked()[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_EQ(GameStatus.Cash, DefaultRecords::kGameStatus.Cash);  // the game was reset
  EXPECT_EQ(MapClosingFlag, 1);
  EXPECT_FALSE(Map().Visible());
  EXPECT_TRUE(Menu().Visible());
}

TEST_F(TutorialScreensTest, TheLastStepWaitsUntilTheMapIsInFrontAgain) {
  OnTheMapWithStep(TutorialStep::kEnd);
  bool waited = false;
  // A screen over the map, as the contest's screen is when the combat's last step closes.
  WhenShown(QuickHelp(), [&] {
    // Three ticks of the map's timer: the window stays away.
    EXPECT_FALSE(testing::RunUntil([&] { return Tut().Visible(); }, 1600));
    EXPECT_EQ(GameStatus.TutorialMode, 1);
    waited = true;
    Click(QuickHelp(), 300, 300);
  });
  QuickHelp().Tag = 2;
  QuickHelp().ShowModal();
  ASSERT_TRUE(waited);
  EXPECT_TRUE(Map().Visible());

  bool shown = false;
  WhenShown(Tut(), [&] {
    EXPECT_EQ(Tut().ShownTutorialStep(), 60);
    EXPECT_FALSE(Tut().sbtClose.Visible());
    shown = true;
    ClickTutorial();
  });
  ASSERT_TRUE(testing::RunUntil([&] { return shown && !Tut().Visible(); }, kWaitMs));
  Settle();
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_EQ(Tut().Tag, 0) << "the next tutorial starts afresh";
  EXPECT_FALSE(Map().Visible());
  EXPECT_TRUE(Menu().Visible());
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TutorialScreensTest, QuickHelpShowsThePageOfItsTagAndMoreHelpOpensTheHelpPage) {
  struct Case {
    int tag;
    Colour edge;
  };
  const Case cases[] = {{2, colours::kYellow}, {1, colours::kNavy}, {5, colours::kYellow}, {7, colours::kYellow}};
  const platform::Bitmap combatPage = platform::LoadGif(testing::GeneratedFile("\\HELP\\QHELPcom.gif"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    bool checked = false;
    WhenShown(QuickHelp(), [&] {
      const QImage shown = testing::Grab();
      const int left = QuickHelp().Left();
      const int top = QuickHelp().Top();
      EXPECT_EQ(left, (800 - 705) / 2);
      EXPECT_EQ(PixelAt(shown, left + 1, top + 100), c.edge);
      if (c.tag == 2) {
        EXPECT_EQ(PixelAt(shown, left + 3 + 200, top + 3 + 200), combatPage.Canvas().Pixel(200, 200));
        Click(QuickHelp().sbtMoreHelp);
        EXPECT_TRUE(QuickHelp().Visible());
      }
      checked = true;
      Click(QuickHelp(), 300, 300);  // on the picture
    });
    QuickHelp().Tag = c.tag;
    QuickHelp().ShowModal();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(QuickHelp().Visible());
  }
  ASSERT_EQ(fakes.runs.size(), 1u);
  EXPECT_EQ(fakes.runs[0].program, "xdg-open");
  EXPECT_EQ(fakes.runs[0].arguments, (std::vector<std::string>{folder.str() + "/HELP/help.htm"}));
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TutorialScreensTest, EnterOrEscapeClosesTheQuickHelpAsAClickDoes) {
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    testing::LeftOpenRescue rescue([&] { Click(QuickHelp(), 300, 300); });
    WhenShown(QuickHelp(), [&] {
      testing::Key(key);
      rescue.Arm();
    });
    QuickHelp().Tag = 2;
    QuickHelp().ShowModal();
    EXPECT_TRUE(rescue.ClosedInTime()) << key;
  }
}

TEST_F(TutorialScreensTest, AMissingQuickHelpPictureIsToldAndTheWindowStillOpens) {
  GameFolder = folder.str() + "/nowhere";
  bool opened = false;
  WhenShown(QuickHelp(), [&] {
    opened = true;
    Click(QuickHelp(), 300, 300);
  });
  QuickHelp().Tag = 3;
  QuickHelp().ShowModal();
  EXPECT_TRUE(opened);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_NE(messages.messages()[0].find("QHELPbuy.gif"), std::string::npos);
}

}  // namespace
}  // namespace vantor
