#include "combat/announce/announcement.h"

#include <string>
#include <string_view>

#include "combat/outcome/combat_outcome.h"
#include "combat/setup/combat_codes.h"
#include "core/content/world_tables.h"
#include "core/ports/combat_view.h"
#include "core/ports/screen_port.h"
#include "core/rules/money.h"
#include "core/state/catalogue_rows.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"
#include "core/state/mission_record.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/plain_message.h"

namespace vantor {

ConfrontMessageRecord ConfrontMessage;
ConfrontLabels ConfrontShown;

namespace {

// Outside the record, which is rebuilt at each showing: a decline's outcome
// is applied once a contest, however often the dialog repeats it.
std::uint8_t declineApplied = 0;

using namespace std::string_literals;

std::string_view NameOfRow(std::uint16_t id) { return IsCatalogueId(id) ? RO[id].Name.view() : std::string_view{}; }

// The defended object: the catalogue name of the owned item at AttackedSlot.
std::string AttackedObjectName() {
  const std::uint8_t slot = BattleSetup.AttackedSlot;
  if (slot == 0 || !OwnedItemTable::Holds(slot)) return {};
  return std::string(NameOfRow(MoPR[slot].CatalogueId));
}

const CompetitorGroup* FoughtGroup() {
  const std::uint8_t g = BattleSetup.GroupIndex;
  return GroupTable::Holds(g) ? &Groups[g] : nullptr;
}

// The group's own flag decides, as it does for the decline's outcome.
bool GroupIsAggressive() {
  const CompetitorGroup* group = FoughtGroup();
  return group ? group->Aggressive != 0 : BattleSetup.EnemyFirst != 0;
}

std::string LeaderName() {
  const CompetitorGroup* group = FoughtGroup();
  return group ? std::string(NameOfRow(group->Leader)) : std::string();
}

std::string City() { return std::string(CountryShownName(BattleSetup.CombatCountry)); }

void OnlyAcknowledge(ConfrontMessageRecord& m) {
  m.Buttons[ConfrontButton::kAccept].Visible = 0;
  m.Buttons[ConfrontButton::kDecline].Visible = 0;
  m.Buttons[ConfrontButton::kAcknowledge].Visible = 1;
}

void Captions(ConfrontMessageRecord& m, std::string_view accept, std::string_view decline) {
  m.Buttons[ConfrontButton::kAccept].Caption = accept;
  m.Buttons[ConfrontButton::kDecline].Caption = decline;
}

bool OscarIsTheObjective() {
  return GameStatus.MissionGoal == MissionGoal::kFashionOscar && GameStatus.MissionTarget == GameStatus.CurrentCountry;
}

void ShowLines(const ConfrontLines& lines, std::string_view fourth) {
  for (int i = 1; i <= 6; ++i) ConfrontShown.Lines[i - 1] = i == 4 ? std::string(fourth) : lines[i].str();
}

bool AllEmpty(const ConfrontLines& lines) {
  for (int i = 1; i <= 6; ++i)
    if (!lines[i].empty()) return false;
  return true;
}

std::string NoUnitsQuestion() {
  const std::string employees(VocabularyWords::Employees);
  const std::string crLf(CrLf);
  if (BattleSetup.DefendsObject != 0) {
    return "You don`t have any " + employees + " in" + crLf + City() + crLf + "to deploy for this type of combat." +
           crLf + "Are you sure you want to fight?";
  }
  return "You don`t have any " + employees + " to deploy for this type of combat." + crLf +
         "Are you sure you want to fight?";
}

}  // namespace

ConfrontMessageRecord BuildConfrontTexts() {
  ConfrontMessageRecord m;
  m.Stage = ConfrontStage::kAnnouncement;
  m.Buttons[ConfrontButton::kAccept] = {1, "YES"};
  m.Buttons[ConfrontButton::kDecline] = {1, "NO"};
  m.Buttons[ConfrontButton::kAcknowledge] = {0, "OK"};

  ConfrontLines& shown = m.Stages[ConfrontStage::kAnnouncement];
  ConfrontLines& accepted = m.Stages[ConfrontStage::kAccepted];
  ConfrontLines& declined = m.Stages[ConfrontStage::kDeclined];
  shown[1] = BattleSetup.TitleLine;
  shown[2] = BattleSetup.OpponentLine;

  const std::string city = City();
  const std::string cityWord(VocabularyWords::city);
  const std::string employees(VocabularyWords::Employees);
  const std::string stake = std::to_string(BattleSetup.Stake);
  const std::string object = AttackedObjectName();
  const std::string leaveTheCity = "You have to leave the " + cityWord + " immediately.";

  switch (BattleSetup.CombatCode) {
    case CombatCode::kFashionShow:
      shown[4] = "You`ll launch a Fashion Show in " + city;
      shown[5] = "If you win, your brend strength in " + cityWord;
      shown[6] = "will be increased for " + stake + " points";
      Captions(m, "Run fashion show", "Quit");
      accepted[3] = "You have 10 turns to win";
      break;
    case CombatCode::kFashionOscar:
      shown[3] = "You`ll compete for a " + city + " Fashion Oscar";
      shown[4] = OscarIsTheObjective()
                     ? "If you win, you`ll reach mission objective."s
                     : "If you win, prize will be " + FF_FORMAT_MONEY(BattleSetup.Stake).str() + " in cash";
      Captions(m, "Compete", "Quit");
      accepted[2] = "You have 10 turns to win";
      break;
    case CombatCode::kBrandCampaign:
      shown[2] = "";
      shown[3] = "You`ll fight against your competition.";
      shown[4] = "If you win, your brend strength in " + city;
      shown[5] = "will be increased for " + stake + " points.";
      Captions(m, "Run Campaign", "Quit");
      accepted[2] = "You have 10 turns for win";
      break;
    case CombatCode::kBrandEntryAttack:
    case CombatCode::kBusinessEntryAttack:
      shown[3] = "Competition from " + city;
      shown[4] = "tries to block your entrance in " + city;
      shown[5] = "Will you fight?";
      Captions(m, "Fight", "Run");
      accepted[2] = "You must defend for 10 tyrns";
      declined[3] = leaveTheCity;
      break;
    case 121:
    case 141:
    case 151:
      shown[2] = LeaderName() + " and Co. has arrived in " + city;
      if (GroupIsAggressive()) {
        shown[3] = "(Enemy is aggressive)";
        shown[4] = "You must defend your " + object;
        OnlyAcknowledge(m);
        accepted[3] = "You must defend for 10 tyrns";
      } else {
        shown[4] = "(Enemy is defensive)";
        shown[5] = "Do you want your " + employees + " from " + city + " " + " to attack?";
        Captions(m, "Attack", "Let them go");
        accepted[2] = "You have 10 turns for attack";
        declined[1] = "Group has left the country.";
      }
      break;
    case 221:
    case 241:
    case 251:
      shown[1] = LeaderName() + " and co. are in " + city;
      if (GroupIsAggressive()) {
        shown[3] = "(Enemy is aggressive)";
        shown[4] = "Will you fight?";
        Captions(m, "Fight", "Runaway");
        accepted[2] = "You must defend for 10 turns";
        declined[1] = leaveTheCity;
      } else {
        shown[3] = "(Enemy is defensive)";
        shown[4] = "Do you want to attack?";
        Captions(m, "Fight", "Let them go");
        accepted[2] = "You have 10 turns for win";
        declined[1] = "Group has left the " + cityWord + ".";
      }
      break;
    case CombatCode::kBrandObjectAttack:
      shown[3] = "Competition in " + city + " runs ";
      shown[4] = "anti-marketing campaign against you.";
      shown[5] = "";
      OnlyAcknowledge(m);
      accepted[2] = "You must defend for 10 turns";
      break;
    case CombatCode::kFactoryAttack:
      shown[2] = "";
      shown[3] = "Competition in " + city + " wants to ";
      shown[4] = "decrease production in your " + object;
      shown[5] = "in " + city;
      OnlyAcknowledge(m);
      accepted[2] = "You must defend for 10 turns";
      break;
    case CombatCode::kStoreAttack:
      shown[4] = "Competition wants to decrease";
      shown[5] = "sales in your " + object;
      OnlyAcknowledge(m);
      accepted[2] = "You must defend for 10 turns";
      break;
    default:
      break;  // a developer's code: the title lines and YES / NO
  }
  return m;
}

void OpenConfrontAnnouncement() {
  // A showing announces one contest: its decline counts once, whoever shows it.
  ResetConfrontDeclineOnce();
  ConfrontMessage = BuildConfrontTexts();
  ConfrontShown.FourthLineSize = 10;
  const ConfrontLines& lines = ConfrontMessage.Stages[ConfrontStage::kAnnouncement];
  ShowLines(lines, lines[4].view());
}

void ClearConfrontAnnouncement() {
  ConfrontMessage = {};
  ConfrontShown = {};
}

ConfrontAfter AcceptConfront() {
  ConfrontMessageRecord& m = ConfrontMessage;
  if (m.NoUnitsAsked == 0 && BattleSetup.DeployableCount == 0) {
    m.NoUnitsAsked = 1;
    if (!platform::Confirm(NoUnitsQuestion())) return ConfrontAfter::Stay;
    Screens().Combat().SetDeployControlsVisible(false);  // nothing can be deployed
  }
  m.Stage = ConfrontStage::kAccepted;
  m.Buttons[ConfrontButton::kAccept].Visible = 0;
  m.Buttons[ConfrontButton::kDecline].Visible = 0;
  ShowLines(m.Stages[ConfrontStage::kAccepted], "(Click to continue)");
  return ConfrontAfter::Close;
}

ConfrontAfter DeclineConfront() {
  ConfrontMessageRecord& m = ConfrontMessage;
  m.Stage = ConfrontStage::kDeclined;
  BattleSetup.CombatResult = CombatResultCode::kDeclined;
  m.Buttons[ConfrontButton::kAccept].Visible = 0;
  m.Buttons[ConfrontButton::kDecline].Visible = 0;
  m.Declined = 1;
  if (declineApplied == 0) {
    declineApplied = 1;
    ProcessCombatOutcome(OutcomeMode::kDeclined, 0);
  }
  const ConfrontLines& lines = m.Stages[ConfrontStage::kDeclined];
  if (AllEmpty(lines)) return ConfrontAfter::CloseDeclined;
  ConfrontShown.FourthLineSize = 7;
  ShowLines(lines, "Click to continue");
  return ConfrontAfter::Stay;
}

ConfrontAfter AcknowledgeConfront() {
  if (BattleSetup.DeployableCount == 0) {
    platform::ShowMessage("You don`t have any " + std::string(VocabularyWords::Employees) + " in " + City() +
                          " for this type of combat.");
    Screens().Combat().SetDeployControlsVisible(false);
  }
  return ConfrontAfter::Close;
}

ConfrontAfter ConfrontClickThrough() {
  const ConfrontMessageRecord& m = ConfrontMessage;
  if (m.Buttons[ConfrontButton::kAccept].Visible != 0 || m.Buttons[ConfrontButton::kDecline].Visible != 0)
    return ConfrontAfter::Stay;
  return m.Declined != 0 ? ConfrontAfter::CloseDeclined : ConfrontAfter::Close;
}

ConfrontAfter RepeatConfrontAnswer() {
  switch (ConfrontMessage.Stage) {
    case ConfrontStage::kAccepted:
      return AcceptConfront();
    case ConfrontStage::kDeclined:
      return DeclineConfront();
    default:
      return ConfrontAfter::Stay;
  }
}

bool ConfrontDeclineEnabled() { return GameStatus.TutorialMode == 0; }

void ResetConfrontDeclineOnce() { declineApplied = 0; }

int AnnounceContest() {
  Screens().SetTag(FormId::F_poruka, AnnouncementTag::kAnnounce);
  ResetConfrontDeclineOnce();
  return Screens().ShowModal(FormId::F_poruka);
}

}  // namespace vantor
