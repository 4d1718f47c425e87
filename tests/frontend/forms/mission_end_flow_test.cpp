// From a decided mission to the menu, by clicks on the headless desktop: the
// end-of-mission statistics, the score table with the new row, the score
// mail, the campaign's end, and a defeat.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/content/missions.h"
#include "core/content/settings_data.h"
#include "core/draw/kit/screen_kit.h"
#include "core/game/life_cycle.h"
#include "core/state/game_state.h"
#include "frontend/campaign/campaign_screen.h"
#include "frontend/forms/campaign_form.h"
#include "frontend/forms/mission_end_form.h"
#include "frontend/forms/score_tables_form.h"
#include "frontend/forms/submit_form.h"
#include "frontend/missions/mission_start.h"
#include "frontend/results/mission_end_chain.h"
#include "frontend/scores/score_lists.h"
#include "frontend/scores/score_table.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "operations/forms/message_box_form.h"
#include "platform/temp_folder.h"
#include "platform/ui/bitmap.h"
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
using ::testing::ElementsAre;
using testing::When;

bool AnyPixelIn(const QImage& image, int left, int top, int right, int bottom, Colour colour) {
  return testing::HasColourIn(image, {left, top, right, bottom}, colour);
}

// How many pixels of the rectangle (right and bottom excluded) are, or are not, of the colour.
int PixelsOf(const platform::Canvas& canvas, const platform::Rect& area, Colour colour, bool same = true) {
  int n = 0;
  // The comparison with `same` comes before the conditional, so each pixel adds 1 when its match
  // equals `same`. With `same` false the count is of differing pixels, and a result of 0 proves
  // that nothing was drawn in the area.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += (canvas.Pixel(x, y) == colour) == same ? 1 : 0;
  return n;
}

// Fixture for the whole chain of screens. A test registers its steps with When, then opens a form
// with ShowModal, which holds the test body until the chain has closed. The steps run meanwhile,
// so they must be registered before the call that opens their form.
class MissionEndFlow : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The wait is a global hook; TearDown sets it back to nullptr so that it does not reach the
    // tests of other fixtures.
    SetPlacementWait(testing::NoPlacementWait);
    testing::UseGeneratedGameFolder();
    RunStartUpSequence();
    // The game's pictures, with a folder of its own for the score tables.
    for (const char* part : {"SLI", "EFF", "HELP", "help"}) {
      // Both spellings of the help folder are tried, and a part the generated folder lacks is
      // skipped, which avoids a link that leads nowhere.
      const auto from = std::filesystem::path(testing::GeneratedGameFolder()) / part;
      if (std::filesystem::exists(from)) std::filesystem::create_directory_symlink(from, folder.path() / part);
    }
    // The score folder starts empty. Several tests rely on this when they check that no table file
    // was written.
    std::filesystem::create_directories(folder.path() / "BIN" / "BAZ");
    // GameFolder is redirected after the start-up sequence but before the screens are made, so
    // what the screens write goes to the temporary folder.
    GameFolder = folder.str();
    screens = StartScreens();
    // The owner is a shared_ptr<void>, so this cast is unchecked: it holds only as long as
    // StartScreens hands out a FormSet. `forms` owns nothing and is valid until `screens` is
    // reset.
    forms = static_cast<FormSet*>(screens.get());
    testing::Settle();
    // Hiding the menu also gives the later checks their meaning: finding F_MENI visible at the end
    // shows that the chain brought it back.
    forms->Get(FormId::F_MENI).Hide();  // a game is on
  }
  void TearDown() override {
    // The forms go first, while the game state and the base fixture they were built on still
    // stand. From here on `forms` must not be used.
    screens.reset();
    ResetGameState();
    GameStatus.CampaignProgress = {};
    SetPlacementWait(nullptr);
    ScreenTest::TearDown();
  }

  // The first mission, won on day 3 at hour 5 with a million more than it started with.
  void WinFirstMission() {
    // The mission has to be set up before the lines below, which add to its starting cash and
    // replace its clock. The helper returns void because ASSERT_TRUE leaves the function with a
    // plain return.
    ASSERT_TRUE(SC_PUNIizMSCENuG(1));
    GameStatus.PlayerName = "Ann";
    GameStatus.CompanyName = "Ann Fashion";
    GameStatus.Cash += 1'000'000;
    GameStatus.GameClock = {3, 5, 0, 0};
    GameStatus.MissionResult = 1;
  }
  // Builds the upper-case name: 3 gives BIN/BAZ/SK3.OBJ under the temporary folder. Case matters
  // here, as one test puts a lower-case file beside these.
  std::string TablePath(int n) const {
    return (folder.path() / "BIN" / "BAZ" / ("SK" + std::to_string(n) + ".OBJ")).string();
  }
  // A file that cannot be opened gives an empty vector and no error, so callers check the size to
  // tell a missing table from a written one.
  std::vector<char> TableBytes(int n) const {
    std::ifstream in(TablePath(n), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }
  template <class F>
  F& Form(FormId id) {
    // Nothing checks the cast: F must be the class that the form set holds under this id.
    return static_cast<F&>(forms->Get(id));
  }
  bool Up(FormId id) { return forms->Get(id).Visible(); }

  testing::TempFolder folder;
  testing::FakeTime time;
  testing::DialogScript dialogs;
  testing::MessageRecorder messages;
  testing::FakeScreens fakes;  // the display and the program start: the mail program among them
  // Declared after the fakes, so that even without TearDown the forms would be destroyed before
  // the fakes they may call.
  std::shared_ptr<void> screens;
  FormSet* forms = nullptr;
};

TEST_F(MissionEndFlow, AWonMissionGoesThroughItsStatisticsAndScoreTableToTheMenu) {
  WinFirstMission();
  // Read before the chain runs, since the path of the file that receives the score is built from
  // it.
  const std::uint8_t table = MissionTable[1].ScoreTableNumber;
  // 1240 bytes is also the size the tests expect of a table the game writes, so this file looks
  // like a full but empty table.
  folder.Write("BIN/BAZ/sk105.obj", std::string(1240, '\0'));  // another table, its name in small letters
  // These two outlive the nested steps that capture them by reference, because ShowModal below
  // returns within this same scope.
  std::vector<char> afterInsert;
  bool submitted = false;

  // The steps nest in the order of the screens: statistics, score table, submission. Each one
  // registers the next before clicking the button that leads to it; registered later, the step
  // would come too late, as the click returns only after the next form has closed.
  When([&] { return Up(FormId::F_pobeda); },
       [&] {
         auto& end = Form<TF_pobeda>(FormId::F_pobeda);
         EXPECT_EQ(end.lbPOBEDA.Caption(), "VICTORY");
         EXPECT_EQ(GameStatus.MissionScore, 169);
         const QImage shown = testing::Grab();
         EXPECT_EQ(testing::PixelAt(shown, 600, 111), colours::kYellow);  // the cash's line
         EXPECT_EQ(testing::PixelAt(shown, 300, 355), colours::kYellow);  // the enemy units' line
         // The score was taken as the screen came up; painting again does not take it anew.
         GameStatus.Cash += 10'000'000;
         // With ten million more cash a score taken anew could differ from 169, so an unchanged
         // value shows that the repaint leaves it alone.
         end.Repaint();
         EXPECT_EQ(GameStatus.MissionScore, 169);
         // The cash is put back so that the rest of the chain sees the same sum as before the
         // repaint check.
         GameStatus.Cash -= 10'000'000;

         When([&] { return Up(FormId::F_SKOR); },
              [&] {
                auto& scores = Form<TF_SKOR>(FormId::F_SKOR);
                EXPECT_EQ(scores.lbImeSCENA.Caption(), MissionTable[1].Name.str());
                EXPECT_EQ(ScoreRows[1].Score(), 169);
                EXPECT_EQ(ScoreRows[1].PlayerName(), "Ann");
                EXPECT_EQ(ScoreRows[2].Score(), 0);
                // Keeps the file as it stands right after the insertion, to be compared byte for
                // byte once the submission has closed.
                afterInsert = TableBytes(table);
                ASSERT_EQ(afterInsert.size(), 1240u);
                const QImage table1 = testing::Grab();
                // Measuring the text in the row's own font keeps the searched area exactly as wide
                // as the score, whatever width the font gives on this machine.
                const int width = kit::TextWidth(kit::Scaled("arial", 10, colours::kRed, true), "169");
                EXPECT_TRUE(AnyPixelIn(table1, 665, 102, 665 + width, 117, colours::kRed));  // row 1's score
                EXPECT_TRUE(AnyPixelIn(table1, 22, 102, 60, 117, colours::kNavy));           // its name
                // Row 2 lies 34 pixels below row 1 (102 to 136), so the same band shifted by that
                // much must hold no red.
                EXPECT_FALSE(AnyPixelIn(table1, 665, 136, 700, 151, colours::kRed));         // row 2 is empty

                When([&] { return Up(FormId::FSUBMIT); },
                     [&] {
                       auto& submit = Form<TFSUBMIT>(FormId::FSUBMIT);
                       submit.edNAME.SetFocus();
                       testing::Type("Nick");
                       submit.ED1.SetFocus();
                       // The text holds characters that mean something to a shell. The arguments
                       // expected below carry it unchanged inside the single body argument.
                       testing::Type("great; $(rm -rf ~)");
                       // Drops the runs recorded so far, so that the count of one below belongs to
                       // this click alone.
                       fakes.runs.clear();
                       Click(submit.btSEND);
                       ASSERT_EQ(fakes.runs.size(), 1u);
                       EXPECT_EQ(fakes.runs[0].program, "xdg-email");
                       // ElementsAre checks order and number as well as content. Fields left empty
                       // keep their labels in the body, and the second attachment keeps the
                       // lower-case spelling it has on disk.
                       EXPECT_THAT(
                           fakes.runs[0].arguments,
                           ElementsAre("--utf8", "--to", ScoreMailRecipient, "--subject", "Vantor Score Submission",
                                       "--body",
                                       " ALL Score Tables included:NICK NAME:Nick EMAIL: c1:great; $(rm -rf ~) c2: c3:",
                                       "--attach", TablePath(table), "--attach",
                                       (folder.path() / "BIN" / "BAZ" / "sk105.obj").string()));
                       submitted = true;
                       // Without this the submission would stay open and the click on sbtSubmit in
                       // the enclosing step would not return.
                       Click(submit.btBACK);
                     });
                Click(scores.sbtSubmit);  // returns once the submission has closed

                EXPECT_TRUE(submitted);
                EXPECT_FALSE(Up(FormId::FSUBMIT));
                testing::Settle();
                EXPECT_EQ(TableBytes(table), afterInsert);  // coming back puts nothing more in
                EXPECT_EQ(ScoreRows[2].Score(), 0);
                Click(scores.btClose);
              });
         Click(end.btClose);
       });
  forms->SetTag(FormId::F_pobeda, 0);
  Screens().ShowModal(FormId::F_pobeda);

  EXPECT_FALSE(Up(FormId::F_SKOR));
  EXPECT_TRUE(Up(FormId::F_MENI));
  // The checks from here on run after the whole chain has closed. Cash, result and first catalogue
  // entry are back at zero, while the player's name is kept.
  EXPECT_EQ(GameStatus.Cash, 0);  // the game was left
  EXPECT_EQ(GameStatus.MissionResult, 0);
  EXPECT_EQ(MoPR[1].CatalogueId, 0);
  EXPECT_EQ(GameStatus.PlayerName, "Ann");
  // The streamed message is evaluated only when the check fails, that is when the list has an
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(messages.messages().empty()) << messages.messages().front();
}

TEST_F(MissionEndFlow, ADefeatReturnsToTheMenuWithTheGameReset) {
  ASSERT_TRUE(SC_PUNIizMSCENuG(1));
  // A negative result stands for a defeat, where the winning tests set 1.
  GameStatus.MissionResult = -1;
  When([&] { return Up(FormId::F_pobeda); },
       [&] {
         EXPECT_EQ(Form<TF_pobeda>(FormId::F_pobeda).lbPOBEDA.Caption(), "DEFEAT");
         Click(forms->Get(FormId::F_pobeda), 400, 300);  // a click anywhere closes it
       });
  forms->SetTag(FormId::F_pobeda, 0);
  Screens().ShowModal(FormId::F_pobeda);

  EXPECT_EQ(GameStatus.MissionScore, 0);
  EXPECT_TRUE(Up(FormId::F_MENI));
  EXPECT_FALSE(Up(FormId::F_SKOR));
  EXPECT_EQ(GameStatus.Cash, 0);
  EXPECT_EQ(GameStatus.MissionResult, 0);
  EXPECT_EQ(MoPR[1].CatalogueId, 0);
  // SetUp left the score folder empty, so a missing file shows that the defeat entered no row.
  EXPECT_FALSE(std::filesystem::exists(TablePath(MissionTable[1].ScoreTableNumber)));
}

TEST_F(MissionEndFlow, TheLastLevelOfACampaignEndsWithItsTotalInTheCampaignsTable) {
  std::uint8_t row = 0;
  // Takes the first campaign with exactly eight levels. The loop stops as soon as `row` is set,
  // and 0 remains if there is none, which the ASSERT below catches.
  for (int r = 1; r <= MissionRecordCount && row == 0; ++r) {
    if (MissionTable[r].MissionGoal == MissionGoal::kCampaign && CountCampaignMissions(r) == 8)
      row = static_cast<std::uint8_t>(r);
  }
  ASSERT_NE(row, 0);
  ASSERT_TRUE(StartCampaign(row));
  CampaignProgressRecord& campaign = GameStatus.CampaignProgress;
  // Seven levels at 100 points each agree with the campaign score of 700 set next, leaving the
  // eighth as the one to be played.
  for (int k = 1; k <= 7; ++k) campaign.CampaignLevels[k] = {1, 100, 0};
  campaign.CampaignScore = 700;
  campaign.CampaignLevel = 8;
  // The campaign lists mission ids, whereas starting a mission takes a row of the mission table,
  // hence the lookup.
  campaign.CampaignMissionRow = FindMissionById(MissionTable[row].CampaignMissionIds[8]);
  ASSERT_TRUE(SC_PUNIizMSCENuG(static_cast<std::uint8_t>(campaign.CampaignMissionRow)));
  GameStatus.PlayerName = "Ann";
  GameStatus.Cash += 1'000'000;
  GameStatus.GameClock = {3, 5, 0, 0};
  GameStatus.MissionResult = 1;
  bool congratulated = false;

  When([&] { return Up(FormId::F_pobeda); },
       [&] {
         auto& end = Form<TF_pobeda>(FormId::F_pobeda);
         When([&] { return Up(FormId::F_PORraz); },
              [&] {
                EXPECT_EQ(GameStatus.MessageRequest.MessageType, 241);
                // The total is 700 from the seven earlier levels plus 169 for this mission, won
                // with the same clock and the same extra million as in the first test: 869.
                EXPECT_EQ(GameStatus.MessageRequest.Param1, 869);
                When([&] { return Up(FormId::f_kamp); },
                     [&] {
                       platform::Form& kamp = forms->Get(FormId::f_kamp);
                       EXPECT_EQ(kamp.Tag, 100);
                       EXPECT_EQ(kamp.Width(), 700);
                       const QImage shown = testing::Grab();
                       // Eight boxes in grid row 3 from column 2: the eighth, the current level, framed red.
                       const int x = kamp.Left() + 10 + 70 * 8;
                       const int y = kamp.Top() + 60 + 83 * 2;
                       // Three pixels up and left of the box's corner lies on its frame, outside
                       // the box itself.
                       EXPECT_EQ(testing::PixelAt(shown, x - 3, y - 3), colours::kRed);
                       congratulated = true;
                       When([&] { return Up(FormId::F_SKOR); },
                            [&] {
                              EXPECT_EQ(ScoreRows[1].Score(), 869);
                              EXPECT_EQ(ScoreRows[1].CampaignFlag(), 1);
                              for (int k = 1; k <= 8; ++k) EXPECT_EQ(ScoreRows[1].LevelMark(k), 1) << k;
                              // Marks 1 to 8 are set and the ninth is not, so the row records
                              // exactly the levels this campaign has.
                              EXPECT_EQ(ScoreRows[1].LevelMark(9), 0);
                              Click(Form<TF_SKOR>(FormId::F_SKOR).btClose);
                            });
                       Click(kamp, 350, 250);
                     });
                auto& box = Form<TF_PORraz>(FormId::F_PORraz);
                // The box does not always show this button; when it is hidden, a click near the
                // corner of the box closes it instead.
                if (box.bt3.Visible()) {
                  Click(box.bt3);
                } else {
                  Click(box, 5, 5);
                }
              });
         Click(end.btClose);
       });
  forms->SetTag(FormId::F_pobeda, 0);
  Screens().ShowModal(FormId::F_pobeda);

  // The flag is set in the innermost steps, so it proves that the congratulation screen really
  // came up and was not passed over.
  EXPECT_TRUE(congratulated);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignFinished, 1);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignScore, 869);
  EXPECT_EQ(TableBytes(MissionTable[row].ScoreTableNumber).size(), 1240u);
  EXPECT_TRUE(Up(FormId::F_MENI));
}

TEST_F(MissionEndFlow, TheScoreTablesAndTheSubmissionFillTheirListsWithEveryMissionAndCampaign) {
  const std::vector<std::string> expected = ScoreTableListItems();
  ASSERT_EQ(expected.size(), 41u) << "the first entry and the 36 missions and 4 campaigns";
  auto& scores = Form<TF_SKOR>(FormId::F_SKOR);
  auto& submit = Form<TFSUBMIT>(FormId::FSUBMIT);
  // The lists are emptied first so that the entries counted below come from this one filling.
  scores.CBLISTA.Clear();
  submit.CBLISTA.Clear();
  scores.FillScoreTableList();
  submit.FillSubmitTableList();
  for (platform::ComboBox* list : {&scores.CBLISTA, &submit.CBLISTA}) {
    // An ASSERT, because the loop below indexes `expected` by the list's own count; a longer list
    // would read past its end.
    ASSERT_EQ(list->ItemCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < list->ItemCount(); ++i) EXPECT_EQ(list->Item(i), expected[static_cast<std::size_t>(i)]);
  }
}

TEST_F(MissionEndFlow, TheCampaignScreenDrawsItsTextsAndLevelBoxesOverWhatItsCanvasHolds) {
  ASSERT_TRUE(StartCampaign(static_cast<std::uint8_t>(MissionCounts.MissionCount + 2)));  // eight levels
  const std::vector<CampaignBoxPlace> boxes = CampaignBoxes(8);
  bool drawn = false;
  When([&] { return Up(FormId::f_kamp); },
       [&] {
         auto& kamp = Form<Tf_kamp>(FormId::f_kamp);
         platform::Canvas& canvas = kamp.Canvas();
         // The canvas is painted white beforehand, so any other colour found afterwards was put
         // there by DrawCampaignScreen.
         kit::FillSolid(canvas, {0, 0, kamp.Width(), kamp.Height()}, colours::kWhite);
         kamp.DrawCampaignScreen();
         EXPECT_GT(PixelsOf(canvas, {0, 10, kamp.Width(), 26}, colours::kBlack), 0) << "the title";
         EXPECT_GT(PixelsOf(canvas, {0, 28, kamp.Width(), 44}, colours::kRed), 0) << "the level's line";
         const CampaignBoxPlace& first = boxes.front();
         // The campaign has only just been started, so its current level is the first and that box
         // has the red frame.
         EXPECT_EQ(canvas.Pixel(first.x - 4, first.y - 4), colours::kRed) << "the current level's box";
         EXPECT_EQ(canvas.Pixel(2, 2), colours::kWhite) << "no background of its own";
         // Counts pixels that are not white in the bottom three rows, where a shadow would show.
         EXPECT_EQ(PixelsOf(canvas, {0, kamp.Height() - 3, kamp.Width(), kamp.Height()}, colours::kWhite, false), 0)
             << "no shadow";
         drawn = true;
         kamp.Close();
       });
  forms->SetTag(FormId::f_kamp, CampaignTag::kLevelView);
  Screens().ShowModal(FormId::f_kamp);
  EXPECT_TRUE(drawn);
}

TEST_F(MissionEndFlow, AStatisticsIconIsAPortraitOrAContestsPictureWithItsCountry) {
  constexpr std::uint8_t kParis = 2;
  constexpr int kX = 30;
  constexpr int kY = 30;
  const std::uint16_t person = 41;
  ASSERT_TRUE(CatalogueTable::Holds(person));
  // In mode 0 `entity` is the person and `picture` stays 0; in mode 1 `entity` is the country and
  // `picture` names what is drawn.
  struct Case {
    std::uint8_t mode;
    std::uint16_t entity;
    std::uint16_t picture;
    bool countryMarks;
  };
  for (const Case c : {Case{0, person, 0, false}, Case{1, kParis, person, true}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    // A new bitmap for each case keeps the first case's drawing out of the second case's counts.
    platform::Bitmap target(100, 100);
    platform::Canvas& canvas = target.Canvas();
    kit::FillSolid(canvas, {0, 0, 100, 100}, colours::kWhite);
    DrawStatisticsIcon(canvas, kX, kY, c.entity, c.mode, c.picture, 0);
    // The square has 25 x 25 = 625 pixels, so more than 300 means that close to half of it or more
    // is covered.
    EXPECT_GT(PixelsOf(canvas, {kX, kY, kX + 25, kY + 25}, colours::kWhite, false), 300) << "the picture";
    // A portrait keeps to its square; a contest's picture is centred on it, whatever its size.
    if (c.mode == 0) {
      EXPECT_EQ(PixelsOf(canvas, {0, 0, kX, 100}, colours::kWhite, false), 0) << "nothing to its left";
    }
    // Comparing the finding with `countryMarks` tests both ways: the strip just above the square
    // must have drawing in the contest case and none in the portrait case. The check below the
    // square works alike.
    EXPECT_EQ(PixelsOf(canvas, {kX + 19, kY - 2, kX + 40, kY}, colours::kWhite, false) > 0, c.countryMarks)
        << "the flag";
    EXPECT_EQ(PixelsOf(canvas, {kX, kY + 26, kX + 30, kY + 45}, colours::kYellow) > 0, c.countryMarks)
        << "the country's first letters";
  }
}

TEST_F(MissionEndFlow, AMailProgramThatCannotStartIsReportedWithTheErrorBox) {
  // Scripts the first program start to fail, which leads to the error box.
  fakes.ScriptStarts({true});
  When([&] { return Up(FormId::FSUBMIT); },
       [&] {
         auto& submit = Form<TFSUBMIT>(FormId::FSUBMIT);
         Click(submit.btSEND);
         ASSERT_EQ(dialogs.asked().size(), 1u);
         EXPECT_EQ(dialogs.asked()[0].text, "Error while trying to send email");
         EXPECT_EQ(dialogs.asked()[0].caption, "Error");
         EXPECT_EQ(dialogs.asked()[0].icon, platform::MessageIcon::Error);
         Click(submit.btBACK);
       });
  Screens().ShowModal(FormId::FSUBMIT);
  // The failed start is recorded too, and the single entry shows that it was not tried again.
  EXPECT_EQ(fakes.runs.size(), 1u);
}

// Enter sends, as SEND does, from the line being typed in; Escape goes back.
TEST_F(MissionEndFlow, EnterSendsAndEscapeGoesBackFromTheScoreSubmission) {
  // If Escape fails to close the form, ShowModal would never return. The rescue then clicks
  // btBACK, and ClosedInTime turns that into a failed check.
  testing::LeftOpenRescue rescue([&] { Click(Form<TFSUBMIT>(FormId::FSUBMIT).btBACK); });
  When([&] { return Up(FormId::FSUBMIT); },
       [&] {
         testing::Type("Nick");  // the nick-name has the keyboard
         fakes.runs.clear();
         testing::Key(Qt::Key_Return);
         ASSERT_EQ(fakes.runs.size(), 1u);
         EXPECT_EQ(fakes.runs[0].program, "xdg-email");
         testing::Key(Qt::Key_Escape);
         // Armed only after Escape was sent, so the form has its chance to close by that key
         // first.
         rescue.Arm();
       });
  Screens().ShowModal(FormId::FSUBMIT);
  EXPECT_TRUE(rescue.ClosedInTime());
}

// The table's list opens on a click on its text, not only on its arrow.
TEST_F(MissionEndFlow, TheScoreTableListOpensOnAClickAnywhereOnIt) {
  bool opened = false;
  When([&] { return Up(FormId::F_SKOR); },
       [&] {
         auto& scores = Form<TF_SKOR>(FormId::F_SKOR);
         auto& list = *static_cast<QComboBox*>(scores.CBLISTA.Widget());
         // The list's corner is at 16, 16 in the window; 20 to the right and 10 down falls on its
         // text, away from the arrow.
         Click(16 + 20, 16 + 10);
         // Read before hidePopup, which would make the answer false in any case.
         opened = list.view()->isVisible();
         list.hidePopup();
         testing::Settle();
         // The open list is a window of its own, so the game window is made active again before
         // the next click goes to it.
         testing::GameWindowWidget()->activateWindow();
         Click(scores.btClose);
       });
  forms->SetTag(FormId::F_SKOR, 101);
  Screens().ShowModal(FormId::F_SKOR);
  EXPECT_TRUE(opened);
}

TEST_F(MissionEndFlow, ClearEmptiesTheTypedFields) {
  When([&] { return Up(FormId::FSUBMIT); },
       [&] {
         auto& submit = Form<TFSUBMIT>(FormId::FSUBMIT);
         submit.edNAME.SetText("Nick");
         submit.ED3.SetText("three");
         // CB2 is chosen by hand so that the checks below can see the choice return to CB1.
         submit.CB2.SetChecked(true);
         Click(submit.btCANCEL);
         EXPECT_EQ(submit.edNAME.Text(), "");
         EXPECT_EQ(submit.ED3.Text(), "");
         EXPECT_TRUE(submit.CB1.Checked());
         EXPECT_FALSE(submit.CB2.Checked());
         Click(submit.btBACK);
       });
  Screens().ShowModal(FormId::FSUBMIT);
}

TEST_F(MissionEndFlow, AGameThatNamesNoMissionRowEntersNoScore) {
  GameStatus.MissionIndex = 60;  // as a damaged saved game may carry
  GameStatus.MissionScore = 500;
  When([&] { return Up(FormId::F_SKOR); }, [&] { Click(Form<TF_SKOR>(FormId::F_SKOR).btClose); });
  // Tag 1 opens the table on the path that enters the game's score, unlike 101, which only shows
  // the tables.
  forms->SetTag(FormId::F_SKOR, 1);
  Screens().ShowModal(FormId::F_SKOR);
  EXPECT_THAT(messages.messages(), ElementsAre("This game belongs to no score table: its score was not entered."));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "BIN" / "BAZ"));
}

TEST_F(MissionEndFlow, ChoosingATableInTheListShowsItAndTheListGoesBackToItsFirstEntry) {
  std::uint8_t third = 0;
  for (int r = 1, seen = 0; r <= MissionRecordCount && third == 0; ++r) {
    // Rows with a MissionId of 0 are not counted. If rows 1, 2 and 4 were in use, `third` would be
    // 4. It matches list entry 3, as entry 0 is the prompt.
    if (MissionTable[r].MissionId != 0 && ++seen == 3) third = static_cast<std::uint8_t>(r);
  }
  GameStatus.MissionScore = 777;
  GameStatus.MissionIndex = third;
  // The table is loaded before the insertion, so that the new score is ranked among that table's
  // rows and not among those of whichever table was shown before.
  LoadScoreTable(MissionTable[third].ScoreTableNumber);
  ASSERT_TRUE(InsertScore(MissionTable[third].ScoreTableNumber));
  When([&] { return Up(FormId::F_SKOR); },
       [&] {
         auto& scores = Form<TF_SKOR>(FormId::F_SKOR);
         // The form opens on another table, whose first row is empty; the 777 must appear only
         // after the choice below.
         EXPECT_EQ(ScoreRows[1].Score(), 0);
         scores.CBLISTA.SetItemIndex(3);
         // Setting the index from code does not stand in for the player's choice, so the handler
         // is called directly.
         scores.CBLISTA.OnChange();  // as the player's choice does
         EXPECT_EQ(scores.lbImeSCENA.Caption(), MissionTable[third].Name.str());
         EXPECT_EQ(ShownScoreTable, MissionTable[third].ScoreTableNumber);
         EXPECT_EQ(ScoreRows[1].Score(), 777);
         EXPECT_EQ(scores.CBLISTA.ItemIndex(), 0);
         Click(scores.btClose);
       });
  forms->SetTag(FormId::F_SKOR, 101);
  Screens().ShowModal(FormId::F_SKOR);
}

TEST_F(MissionEndFlow, TheMenusScoreTablesShowTheFirstTableAndCloseIntoTheMenu) {
  // SetUp hid the menu, and this test starts from it.
  forms->Get(FormId::F_MENI).Show();
  When([&] { return Up(FormId::F_SKOR); },
       [&] {
         auto& scores = Form<TF_SKOR>(FormId::F_SKOR);
         EXPECT_EQ(scores.Tag, 101);
         EXPECT_EQ(scores.lbImeSCENA.Caption(), MissionTable[1].Name.str());
         EXPECT_EQ(scores.CBLISTA.Item(0), "Select score table");
         EXPECT_EQ(scores.CBLISTA.ItemIndex(), 0);
         Click(scores.btClose);
       });
  auto& menu = forms->Get(FormId::F_MENI);
  // The click returns only once the score tables have closed, so the step above had to be
  // registered first. The menu itself sets the tag 101 checked there.
  Click(menu, 24 + 64, 262 + 16);  // Score Tables
  EXPECT_FALSE(Up(FormId::F_SKOR));
  EXPECT_TRUE(Up(FormId::F_MENI));
  EXPECT_FALSE(std::filesystem::exists(TablePath(MissionTable[1].ScoreTableNumber)));  // nothing written
}

}  // namespace
}  // namespace vantor
