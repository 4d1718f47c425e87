/*
 * Value types for the state that screens and rules share: the running game, the presentation
 * settings, a contest and the event log. GameStatusRecord and BattleSetupRecord consist of
 * integers, ShortString and Table, without pointers, so one assignment copies or resets a whole
 * record. The defaults here are zeros and empty texts; the templates in DefaultRecords change a
 * few of them, and the resets copy those templates.
 */
#pragma once
// The shared records of the game: the game in progress, the presentation
// settings, the contest being prepared or fought, and the event log.

#include <cstdint>

#include "core/state/colour.h"
#include "core/state/short_string.h"
#include "core/state/table.h"

namespace vantor {

struct EscortCapacityRecord {
  std::int32_t SeatsTotal = 0;
  std::int32_t SeatsFree = 0;
  // ResetStatusRecords sets 1 after copying the template, whose value is 0.
  std::uint16_t EscortSpeed = 0;  // mph of the slowest jet along; 3000 with none
  friend bool operator==(const EscortCapacityRecord&, const EscortCapacityRecord&) = default;
};

struct GameClockRecord {
  std::uint16_t Day = 0;  // 0 is the first day of a game
  std::uint8_t Hour = 0;
  std::uint8_t Minute = 0;
  std::uint8_t DaysSinceReport = 0;  // day changes made by the last move of the clock
  friend bool operator==(const GameClockRecord&, const GameClockRecord&) = default;
};

struct FlightTimeRecord {
  std::uint8_t Days = 0;
  std::uint8_t Hours = 0;
  std::uint8_t Minutes = 0;
  friend bool operator==(const FlightTimeRecord&, const FlightTimeRecord&) = default;
};

struct MessageRequestRecord {
  std::int32_t MessageType = 0;
  std::int32_t Param1 = 0;
  std::int32_t Param2 = 0;
  friend bool operator==(const MessageRequestRecord&, const MessageRequestRecord&) = default;
};

struct CampaignLevelEntry {
  std::uint8_t Medal = 0;  // 0 = level not played
  std::uint16_t Score = 0;
  std::uint16_t Reserved = 0;
  friend bool operator==(const CampaignLevelEntry&, const CampaignLevelEntry&) = default;
};

// ResetStatusRecords copies this record out and back, so campaign standing outlives the reset
// between games, as the player and company names do.
struct CampaignProgressRecord {
  std::uint8_t CampaignNumber = 0;  // 0 while a single mission is played
  std::uint16_t CampaignRow = 0;
  ShortString<20> CampaignName;
  std::uint16_t CampaignScore = 0;
  // CampaignLevels is indexed from 1 as well, so using a level of 0 there would raise
  // std::out_of_range.
  std::uint8_t CampaignLevel = 0;  // 1-based
  std::uint16_t CampaignMissionRow = 0;
  Table<CampaignLevelEntry, 1, 50> CampaignLevels;
  std::uint8_t CampaignFinished = 0;
  std::uint16_t ChosenCharacter = 0;
  friend bool operator==(const CampaignProgressRecord&, const CampaignProgressRecord&) = default;
};

struct GameStatusRecord {
  std::uint16_t CombatPhase = 0;
  std::uint8_t CurrentCountry = 0;
  std::uint8_t MapView = 0;  // 0 not yet shown, 1..7 a continent, 10 the world
  std::int32_t Cash = 0;
  EscortCapacityRecord EscortCapacity;
  ShortString<18> PlayerName;
  ShortString<18> CompanyName;
  // A status reset zeroes this count with the rest of the record; both life-cycle sequences call
  // FillCountries after the reset.
  std::uint8_t CountryCount = 0;
  std::uint8_t ContinentCount = 0;
  GameClockRecord GameClock;
  std::uint8_t LegendMode = 0;  // 1 brand, 2 economy
  FlightTimeRecord FlightTime;
  MessageRequestRecord MessageRequest;
  std::int32_t TutorialPage = 0;
  std::uint8_t Difficulty = 0;
  std::uint8_t MissionGoal = 0;
  std::int8_t MissionResult = 0;  // 0 running, 1 won, -1 lost
  // The meaning follows the goal: the briefing reads a country for keys 1100 and 1101, a catalogue
  // row for 200 to 202, and for 1200 the value it hands to FF_CONTINENT_NAMES.
  std::uint16_t MissionTarget = 0;
  // Also depends on the goal: the briefing takes it as thousands of dollars for profit missions,
  // and as a row of Groups for keys 200 and 201.
  std::uint16_t MissionParameter = 0;
  Table<std::uint16_t, 1, 3> Deadlines;  // "Major Victory", "Victory", "Draw"; first 0 = untimed
  std::int32_t InitialCapital = 0;
  std::uint8_t DebugStatsFlag = 0;
  std::uint8_t ExpelCode = 0;
  ShortString<30> MissionName;
  std::uint8_t MissionIndex = 0;
  CampaignProgressRecord CampaignProgress;
  std::uint8_t MayAct = 0;
  std::int32_t MissionScore = 0;
  std::uint8_t BriefingVariant = 0;
  std::uint8_t TutorialMode = 0;
  friend bool operator==(const GameStatusRecord&, const GameStatusRecord&) = default;
};

struct LevelStyle {
  ShortString<11> Name;
  Colour LevelColour = 0;
  Colour FontColour = 0;
  friend bool operator==(const LevelStyle&, const LevelStyle&) = default;
};

struct SavedScreenModeRecord {
  std::uint8_t RestoreNeeded = 0;
  std::uint8_t ScreenModeChecked = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Colours = 0;
  std::int32_t BitsPerPixel = 0;
  friend bool operator==(const SavedScreenModeRecord&, const SavedScreenModeRecord&) = default;
};

struct KindColourSet {
  Colour Background = 0;
  Colour Font = 0;
  Colour SecondFont = 0;
  friend bool operator==(const KindColourSet&, const KindColourSet&) = default;
};

// Start-up fills this with a braced list in field order, so reordering the fields changes which
// part receives which value.
struct VersionTextRecord {
  ShortString<15> Version;
  ShortString<3> Separator;
  std::uint8_t Build = 0;
  friend bool operator==(const VersionTextRecord&, const VersionTextRecord&) = default;
};

// The presentation settings.
struct tGP {
  Table<LevelStyle, 1, 5> EconomyLevels;
  Table<LevelStyle, 1, 5> BrandLevels;
  double DisplayScale = 0.0;
  SavedScreenModeRecord SavedScreenMode;
  // Ends at 8 while KindLabels and KindTable run to 10, so kind 9 or 10 used as an index here
  // raises std::out_of_range.
  Table<KindColourSet, 1, 8> KindColours;
  Table<ShortString<15>, 1, 10> KindLabels;
  VersionTextRecord VersionText;
  std::uint8_t ReleaseFlag = 0;
  friend bool operator==(const tGP&, const tGP&) = default;
};

namespace CombatResultCode {
// Equals the zero that a fresh BattleSetupRecord holds in CombatResult, so a reset needs no extra
// step to start undecided.
inline constexpr std::uint8_t kRunning = 0;
inline constexpr std::uint8_t kDeclined = 20;
inline constexpr std::uint8_t kLost = 200;
inline constexpr std::uint8_t kWon = 210;
inline constexpr std::uint8_t kEnemyGaveUp = 220;
}  // namespace CombatResultCode

struct EnemyStackEntry {
  std::uint8_t Kind = 0;
  std::uint8_t Count = 0;
  Table<std::uint16_t, 1, 9> Ids;
  friend bool operator==(const EnemyStackEntry&, const EnemyStackEntry&) = default;
};

struct CombatSideEntry {
  ShortString<20> FirstLine;
  ShortString<20> SecondLine;
  std::uint8_t PictureKind = 0;  // 1 a catalogue picture, 2 a headquarters picture
  std::uint16_t PictureId = 0;
  std::uint8_t HqStrength = 0;
  friend bool operator==(const CombatSideEntry&, const CombatSideEntry&) = default;
};

struct BattleSetupRecord {
  std::uint16_t CombatCode = 0;
  std::uint8_t CombatKind = 0;  // 2 fashion, 4 brand, 5 business
  std::uint8_t CombatCountry = 0;
  Table<EnemyStackEntry, 1, 4> EnemyStack;
  std::uint8_t CombatResult = 0;
  std::uint16_t DeployableCount = 0;
  std::uint8_t EnemyFirst = 0;
  std::uint8_t DefendsObject = 0;
  std::uint8_t GroupIndex = 0;
  Table<CombatSideEntry, 1, 2> CombatSide;  // side 1 is the player
  std::int32_t Stake = 0;
  std::uint8_t AttackedSlot = 0;
  std::uint16_t TakeoverObject = 0;
  // The kBattleSetup template raises this to 1, so BattleSetupRecord{} differs from a reset
  // record; copy the template to start a contest afresh.
  std::uint8_t Turn = 0;
  std::uint8_t TakeoverFlag = 0;
  std::uint8_t EnemyLevel = 0;
  ShortString<65> TitleLine;
  ShortString<65> OpponentLine;
  friend bool operator==(const BattleSetupRecord&, const BattleSetupRecord&) = default;
};

// What the event log records.
namespace EventCode {
inline constexpr std::uint16_t kEnemyUnitDestroyed = 1;  // value: its catalogue id
// Plus the catalogue id of the opponent's headquarters; value: the country.
inline constexpr std::uint16_t kFashionOscarWon = 10000;
// The bases lie 10000 apart, so an added id below 10000 keeps the ranges separate: id 321 gives
// 10321, 20321 or 30321. Even 30000 + 9999 fits the 16-bit EventCode field.
inline constexpr std::uint16_t kFashionShowWon = 20000;
inline constexpr std::uint16_t kBrandCampaignWon = 30000;
}  // namespace EventCode

struct EventLogEntry {
  std::uint16_t EventCode = 0;
  std::uint16_t Value = 0;
  friend bool operator==(const EventLogEntry&, const EventLogEntry&) = default;
};

}  // namespace vantor
