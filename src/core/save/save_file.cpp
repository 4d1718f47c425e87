#include "core/save/save_file.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/state/game_state.h"
#include "platform/sys/file_error.h"

namespace vantor {
namespace {

using platform::Record;
using SaveField::F;

constexpr int kLastCarried = 4 * SaveLayout::kCarriedRecords - 1;  // 243
constexpr std::uint8_t kWorldView = 10;

void SetF(Record& record, int field, std::int64_t value) { record.SetI32(F(field), static_cast<std::int32_t>(value)); }

Record Fresh() {
  Record record(kSaveRecordSize);
  ClearSaveRecord(record);
  return record;
}

// Every part of the game a file is laid over, copied so that a refused file
// changes nothing; the copy replaces the game only once the whole file held.
struct LoadedGame {
  GameStatusRecord status = GameStatus;
  CountryTable countries = zm;
  OwnedItemTable owned = MoPR;
  OfferTable carried = MRO;
  GroupTable groups = Groups;
  CatalogueTable catalogue = RO;
  EventLogTable events = EventLog;
};

// Reads the fields of one record; a value that would index outside its
// table refuses the whole file, naming the record and the field.
class FieldReader {
 public:
  FieldReader(const Record& record, int number, std::string_view part, const std::string& path)
      : record_(record), number_(number), part_(part), path_(path) {}

  std::int32_t Signed(int field) const { return record_.I32(F(field)); }
  std::uint32_t Unsigned(int field) const { return record_.U32(F(field)); }
  std::uint8_t U8(int field) const { return static_cast<std::uint8_t>(Unsigned(field)); }
  std::uint16_t U16(int field) const { return static_cast<std::uint16_t>(Unsigned(field)); }
  std::uint8_t Byte(std::size_t offset) const { return record_.U8(offset); }

  std::uint32_t InRange(int field, std::string_view what, std::uint32_t first, std::uint32_t last) const {
    const std::uint32_t value = Unsigned(field);
    if (value < first || value > last) Refuse(field, what, value, std::to_string(first) + ".." + std::to_string(last));
    return value;
  }

  std::uint32_t Check(int field, std::string_view what, bool (*valid)(std::uint32_t), std::string_view expected) const {
    const std::uint32_t value = Unsigned(field);
    if (!valid(value)) Refuse(field, what, value, std::string(expected));
    return value;
  }

  std::string Text(std::size_t offset, std::string_view what) const {
    const std::uint8_t length = record_.U8(offset);
    if (length > SaveField::kTextCapacity) {
      throw platform::FileError(path_, Where() + ": the " + std::string(what) + " claims " + std::to_string(length) +
                                           " characters, more than " + std::to_string(SaveField::kTextCapacity));
    }
    return record_.Text(offset, SaveField::kTextCapacity);
  }

  [[noreturn]] void Refuse(int field, std::string_view what, std::uint32_t value, const std::string& expected) const {
    throw platform::FileError(path_, Where() + ", F" + std::to_string(field) + ": the " + std::string(what) + " is " +
                                         std::to_string(static_cast<std::int32_t>(value)) + ", not " + expected);
  }

 private:
  std::string Where() const {
    return "Cannot load this saved game: record " + std::to_string(number_) + " (" + std::string(part_) + ")";
  }

  const Record& record_;
  int number_;
  std::string_view part_;
  const std::string& path_;
};

// What the file's values may index: the world in memory.
struct WorldBounds {
  std::uint32_t countries = 0;
  std::uint32_t continents = 0;
  std::uint32_t catalogueRows = 0;
};

WorldBounds Bounds;  // set for the one load that runs

bool IsCatalogueId(std::uint32_t id) {
  return id == 0 || (id <= Bounds.catalogueRows && RO[static_cast<long long>(id)].id != 0);
}
bool IsCountryOrNone(std::uint32_t value) { return value <= Bounds.countries; }
bool IsMapView(std::uint32_t value) { return value <= Bounds.continents || value == kWorldView; }
bool IsKindOrNone(std::uint32_t value) { return value <= KindTableType::kLast; }
bool IsSubKindOrNone(std::uint32_t value) { return value <= 10; }
bool IsMissionRow(std::uint32_t value) {
  return value >= 1 && value <= MissionRecordCount && MissionTable[static_cast<long long>(value)].MissionId != 0;
}
bool IsMissionRowOrNone(std::uint32_t value) { return value == 0 || IsMissionRow(value); }
// A group stands in a country, or still in the area it is to be placed in.
bool IsGroupLocation(std::uint32_t value) {
  return value <= Bounds.countries || RegionSetTable::Holds(value) ||
         (value >= LocationCode::kFirstContinent && value <= 200 + Bounds.continents) ||
         value == LocationCode::kAnywhereToo;
}

constexpr std::string_view kCatalogueIdWords = "0 or a catalogue row in use";

// Record by record, in file order; each reads into the copy.
class Loader {
 public:
  Loader(const std::vector<Record>& records, const std::string& path, LoadedGame& game)
      : records_(records), path_(path), game_(game) {}

  void Run() {
    StatusA();
    const std::size_t countries = game_.status.CountryCount;
    const std::vector<std::uint16_t> rows = SavedCatalogueRows();
    const std::size_t expected = SaveLayout::kFixedRecords + countries + rows.size();
    if (records_.size() != expected) {
      throw platform::FileError(path_, "Cannot load this saved game: it holds " + std::to_string(records_.size()) +
                                           " records, and a saved game of this world holds " +
                                           std::to_string(expected));
    }
    StatusB();
    for (std::size_t c = 1; c <= countries; ++c) CountryRecord(static_cast<int>(c));
    for (int slot = 0; slot < SaveLayout::kOwnedItemRecords; ++slot) OwnedItemRecord(slot);
    for (int i = 0; i < SaveLayout::kCarriedRecords; ++i) CarriedRecord(i);
    for (int g = 1; g <= SaveLayout::kGroupRecords; ++g) GroupRecord(g);
    RowsInUseRecord();
    for (std::uint16_t row : rows) CatalogueRecord(row);
    for (int i = 0; i < SaveLayout::kEventLogRecords; ++i) EventLogRecord(i);
    CampaignRecord();
    for (int i = 0; i < SaveLayout::kCampaignLevelRecords; ++i) CampaignLevelRecord(i);
  }

 private:
  FieldReader Next(std::string_view part) {
    const std::size_t index = next_++;
    return FieldReader(records_[index], static_cast<int>(index + 1), part, path_);
  }

  void StatusA() {
    if (records_.size() < 2) {
      throw platform::FileError(path_, "Cannot load this saved game: it holds " + std::to_string(records_.size()) +
                                           " records, too few for a saved game");
    }
    const FieldReader r = Next("game status");
    GameStatusRecord& s = game_.status;
    // The country records that follow are laid over the world in memory.
    r.InRange(12, "number of countries", Bounds.countries, Bounds.countries);
    s.CombatPhase = r.U16(1);
    s.CurrentCountry = static_cast<std::uint8_t>(r.InRange(2, "current country", 1, Bounds.countries));
    s.MapView = static_cast<std::uint8_t>(r.Check(4, "map view", IsMapView, "0, a continent or 10"));
    s.Cash = r.Signed(5);
    s.EscortCapacity.SeatsTotal = r.Signed(6);
    s.EscortCapacity.SeatsFree = r.Signed(7);
    s.EscortCapacity.EscortSpeed = r.U16(8);
    s.PlayerName = r.Text(SaveField::kS1, "player's name");
    s.CompanyName = r.Text(SaveField::kS2, "company's name");
    s.CountryCount = r.U8(12);
    s.GameClock.Day = r.U16(13);
    s.GameClock.Hour = r.U8(14);
    s.GameClock.Minute = r.U8(15);
    s.InitialCapital = r.Signed(16);
    s.GameClock.DaysSinceReport = r.U8(17);
    s.MayAct = r.Byte(SaveField::kB3);
  }

  void StatusB() {
    const FieldReader r = Next("game status");
    GameStatusRecord& s = game_.status;
    s.LegendMode = r.U8(1);
    s.FlightTime = {r.U8(2), r.U8(3), r.U8(4)};
    s.MessageRequest = {r.Signed(6), r.Signed(7), r.Signed(8)};
    s.TutorialPage = r.Signed(9);
    s.Difficulty = r.U8(11);
    s.MissionGoal = r.U8(12);
    s.MissionResult = static_cast<std::int8_t>(r.Signed(13));
    s.MissionTarget = r.U16(14);
    s.MissionParameter = r.U16(15);
    s.Deadlines[1] = r.U16(16);
    s.ExpelCode = r.U8(17);
    s.MissionIndex = static_cast<std::uint8_t>(r.Check(19, "mission row", IsMissionRow, "a mission row"));
    s.Deadlines[2] = r.U16(20);
    s.Deadlines[3] = r.U16(21);
    s.MissionName = r.Text(SaveField::kS1, "mission's name");
    s.DebugStatsFlag = r.Byte(SaveField::kB2);
  }

  void CountryRecord(int c) {
    const FieldReader r = Next("country");
    Country& country = game_.countries[c];
    country.EconomyLevel =
        static_cast<std::uint8_t>(r.InRange(1, "economy level", 1, decltype(Settings.EconomyLevels)::kLast));
    constexpr int kSlotFields[] = {3, 7, 8};
    for (int k = 1; k <= BaseSlotsPerCountry; ++k)
      country.BaseSlots[k] = static_cast<std::uint8_t>(r.InRange(kSlotFields[k - 1], "base slot", 0, MoPRCapacity));
    country.BaseBrandPoints = static_cast<std::int8_t>(r.Signed(4));
  }

  void OwnedItemRecord(int slot) {
    const FieldReader r = Next("owned item");
    OwnedItem& item = game_.owned[slot];
    item.CatalogueId = static_cast<std::uint16_t>(r.Check(2, "catalogue id", IsCatalogueId, kCatalogueIdWords));
    for (int k = 1; k <= 5; ++k) item.Strength[k] = r.U16(2 + k);
    // An item in use has the kind and sub-kind of a catalogue row; a free slot may hold 0.
    const std::uint32_t least = item.CatalogueId == 0 ? 0 : 1;
    item.Kind = static_cast<std::uint8_t>(r.InRange(9, "kind", least, KindTableType::kLast));
    item.SubKind = static_cast<std::uint8_t>(r.InRange(10, "sub-kind", least, 10));
    item.Location = static_cast<std::uint8_t>(r.Check(11, "location", IsCountryOrNone, "0 or a country"));
    item.Experience = r.U16(12);
    item.Level = r.U8(13);
    item.Seats = r.U8(14);
    item.PricePaid = r.Signed(15);
  }

  void CarriedRecord(int i) {
    const FieldReader r = Next("goods carried");
    for (int j = 0; j < 4; ++j) {
      CatalogueEntry& entry = game_.carried[4 * i + j];
      const std::uint32_t id = r.Check(4 * j + 1, "catalogue id", IsCatalogueId, kCatalogueIdWords);
      if (id > 0) entry = RO[id];
      entry.CENA = r.Signed(4 * j + 2);
      entry.SecondPrice = r.Signed(4 * j + 3);
      entry.KOL = r.U8(4 * j + 4);
    }
  }

  void GroupRecord(int g) {
    const FieldReader r = Next("group");
    CompetitorGroup& group = game_.groups[g];
    group.CombatKind = static_cast<std::uint8_t>(r.InRange(1, "combat kind", 0, 5));
    group.Leader = static_cast<std::uint16_t>(r.Check(2, "leader", IsCatalogueId, kCatalogueIdWords));
    group.Location =
        static_cast<std::uint8_t>(r.Check(3, "location", IsGroupLocation, "0, a country, a region or a continent"));
    group.Aggressive = r.Byte(SaveField::kB2);
    for (int k = 1; k <= 3; ++k) {
      GroupStack& stack = group.Stacks[k];
      stack.Count = r.U8(7 * k - 3);
      stack.Kind = static_cast<std::uint8_t>(r.Check(7 * k - 2, "stack kind", IsKindOrNone, "a kind 0..10"));
      stack.SubKind =
          static_cast<std::uint8_t>(r.Check(7 * k - 1, "stack sub-kind", IsSubKindOrNone, "a sub-kind 0..10"));
      stack.Unused = r.U8(7 * k);
      for (int n = 1; n <= 3; ++n) {
        stack.Ids[n] =
            static_cast<std::uint16_t>(r.Check(7 * k + n, "stack catalogue id", IsCatalogueId, kCatalogueIdWords));
      }
    }
    group.StayOnContinent = r.U8(25);
  }

  void RowsInUseRecord() {
    const FieldReader r = Next("catalogue rows in use");
    r.InRange(1, "number of catalogue rows in use", Bounds.catalogueRows, Bounds.catalogueRows);
  }

  void CatalogueRecord(std::uint16_t row) {
    const FieldReader r = Next("catalogue row");
    CatalogueEntry& entry = game_.catalogue[row];
    entry.CatalogueState = r.U8(6);
    entry.Mobility = r.Byte(SaveField::kB1);
  }

  void EventLogRecord(int i) {
    const FieldReader r = Next("event log");
    for (int k = 0; k < 9; ++k) {
      const int e = 9 * i + k;
      EventLogEntry& entry = game_.events[e];
      entry.EventCode = r.U16(2 * k + 1);
      entry.Value = e == 0 ? static_cast<std::uint16_t>(r.InRange(2, "number of events", 0, EventLogTable::kLast))
                           : r.U16(2 * k + 2);
    }
  }

  void CampaignRecord() {
    const FieldReader r = Next("campaign");
    CampaignProgressRecord& c = game_.status.CampaignProgress;
    c.CampaignNumber = r.U8(1);
    c.CampaignRow = static_cast<std::uint16_t>(r.Check(2, "campaign row", IsMissionRowOrNone, "0 or a mission row"));
    c.CampaignName = r.Text(SaveField::kS1, "campaign's name");
    c.CampaignScore = r.U16(4);
    c.CampaignLevel = static_cast<std::uint8_t>(r.InRange(5, "campaign level", 0, 50));
    c.CampaignMissionRow =
        static_cast<std::uint16_t>(r.Check(6, "campaign's mission row", IsMissionRowOrNone, "0 or a mission row"));
    c.ChosenCharacter = r.U16(7);
    c.CampaignFinished = r.Byte(SaveField::kB2);
  }

  void CampaignLevelRecord(int i) {
    const FieldReader r = Next("campaign levels");
    const int firstLevel = 25 * (i % 2) + 1;
    for (int n = 0; n < 25; ++n) {
      CampaignLevelEntry& level = game_.status.CampaignProgress.CampaignLevels[firstLevel + n];
      switch (i / 2) {
        case 0:
          level.Medal = r.U8(n + 1);
          break;
        case 1:
          level.Score = r.U16(n + 1);
          break;
        default:
          level.Reserved = r.U16(n + 1);
          break;
      }
    }
  }

  const std::vector<Record>& records_;
  const std::string& path_;
  LoadedGame& game_;
  std::size_t next_ = 0;
};

}  // namespace

void ClearSaveRecord(Record& record) {
  record.Clear();
  record.SetU8(SaveField::kB2, 1);
  record.SetU8(SaveField::kB3, 1);
}

std::vector<std::uint16_t> SavedCatalogueRows() {
  std::vector<std::uint16_t> rows;
  const int inUse = std::min<int>(RO[0].id, CatalogueTable::kLast);
  for (int row = 1; row <= inUse; ++row) {
    if (RO[row].id != 0) rows.push_back(static_cast<std::uint16_t>(row));
  }
  return rows;
}

std::vector<Record> BuildSaveRecords() {
  std::vector<Record> records;
  const GameStatusRecord& s = GameStatus;

  Record a = Fresh();
  SetF(a, 1, s.CombatPhase);
  SetF(a, 2, s.CurrentCountry);
  SetF(a, 4, s.MapView);
  SetF(a, 5, s.Cash);
  SetF(a, 6, s.EscortCapacity.SeatsTotal);
  SetF(a, 7, s.EscortCapacity.SeatsFree);
  SetF(a, 8, s.EscortCapacity.EscortSpeed);
  a.SetText(SaveField::kS1, SaveField::kTextCapacity, s.PlayerName.view());
  a.SetText(SaveField::kS2, SaveField::kTextCapacity, s.CompanyName.view());
  SetF(a, 12, s.CountryCount);
  SetF(a, 13, s.GameClock.Day);
  SetF(a, 14, s.GameClock.Hour);
  SetF(a, 15, s.GameClock.Minute);
  SetF(a, 16, s.InitialCapital);
  SetF(a, 17, s.GameClock.DaysSinceReport);
  a.SetU8(SaveField::kB3, s.MayAct);
  records.push_back(a);

  Record b = Fresh();
  SetF(b, 1, s.LegendMode);
  SetF(b, 2, s.FlightTime.Days);
  SetF(b, 3, s.FlightTime.Hours);
  SetF(b, 4, s.FlightTime.Minutes);
  SetF(b, 6, s.MessageRequest.MessageType);
  SetF(b, 7, s.MessageRequest.Param1);
  SetF(b, 8, s.MessageRequest.Param2);
  SetF(b, 9, s.TutorialPage);
  SetF(b, 11, s.Difficulty);
  SetF(b, 12, s.MissionGoal);
  SetF(b, 13, s.MissionResult);  // widened with its sign
  SetF(b, 14, s.MissionTarget);
  SetF(b, 15, s.MissionParameter);
  SetF(b, 16, s.Deadlines[1]);
  SetF(b, 17, s.ExpelCode);
  SetF(b, 19, s.MissionIndex);
  SetF(b, 20, s.Deadlines[2]);
  SetF(b, 21, s.Deadlines[3]);
  b.SetText(SaveField::kS1, SaveField::kTextCapacity, s.MissionName.view());
  b.SetU8(SaveField::kB2, s.DebugStatsFlag);
  records.push_back(b);

  const int countries = std::min<int>(s.CountryCount, CountryTable::kLast);
  for (int c = 1; c <= countries; ++c) {
    const Country& country = zm[c];
    Record r = Fresh();
    SetF(r, 1, country.EconomyLevel);
    SetF(r, 3, country.BaseSlots[1]);
    SetF(r, 4, country.BaseBrandPoints);  // widened with its sign
    SetF(r, 7, country.BaseSlots[2]);
    SetF(r, 8, country.BaseSlots[3]);
    records.push_back(r);
  }

  for (int slot = 0; slot < SaveLayout::kOwnedItemRecords; ++slot) {
    const OwnedItem& item = MoPR[slot];
    Record r = Fresh();
    SetF(r, 2, item.CatalogueId);
    for (int k = 1; k <= 5; ++k) SetF(r, 2 + k, item.Strength[k]);
    SetF(r, 9, item.Kind);
    SetF(r, 10, item.SubKind);
    SetF(r, 11, item.Location);
    SetF(r, 12, item.Experience);
    SetF(r, 13, item.Level);
    SetF(r, 14, item.Seats);
    SetF(r, 15, item.PricePaid);
    records.push_back(r);
  }

  for (int i = 0; i < SaveLayout::kCarriedRecords; ++i) {
    Record r = Fresh();
    for (int j = 0; j < 4; ++j) {
      const CatalogueEntry& entry = MRO[4 * i + j];
      SetF(r, 4 * j + 1, entry.id);
      SetF(r, 4 * j + 2, entry.CENA);
      SetF(r, 4 * j + 3, entry.SecondPrice);
      SetF(r, 4 * j + 4, entry.KOL);
    }
    records.push_back(r);
  }
  static_assert(kLastCarried <= OfferTable::kLast);

  for (int g = 1; g <= SaveLayout::kGroupRecords; ++g) {
    const CompetitorGroup& group = Groups[g];
    Record r = Fresh();
    SetF(r, 1, group.CombatKind);
    SetF(r, 2, group.Leader);
    SetF(r, 3, group.Location);
    r.SetU8(SaveField::kB2, group.Aggressive);
    for (int k = 1; k <= 3; ++k) {
      const GroupStack& stack = group.Stacks[k];
      SetF(r, 7 * k - 3, stack.Count);
      SetF(r, 7 * k - 2, stack.Kind);
      SetF(r, 7 * k - 1, stack.SubKind);
      SetF(r, 7 * k, stack.Unused);
      for (int n = 1; n <= 3; ++n) SetF(r, 7 * k + n, stack.Ids[n]);
    }
    SetF(r, 25, group.StayOnContinent);
    records.push_back(r);
  }

  Record inUse = Fresh();
  SetF(inUse, 1, RO[0].id);
  records.push_back(inUse);

  for (std::uint16_t row : SavedCatalogueRows()) {
    Record r = Fresh();
    SetF(r, 6, RO[row].CatalogueState);
    r.SetU8(SaveField::kB1, RO[row].Mobility);
    records.push_back(r);
  }

  for (int i = 0; i < SaveLayout::kEventLogRecords; ++i) {
    Record r = Fresh();
    for (int k = 0; k < 9; ++k) {
      const EventLogEntry& entry = EventLog[9 * i + k];
      SetF(r, 2 * k + 1, entry.EventCode);
      SetF(r, 2 * k + 2, entry.Value);
    }
    records.push_back(r);
  }

  const CampaignProgressRecord& c = s.CampaignProgress;
  Record campaign = Fresh();
  SetF(campaign, 1, c.CampaignNumber);
  SetF(campaign, 2, c.CampaignRow);
  campaign.SetText(SaveField::kS1, SaveField::kTextCapacity, c.CampaignName.view());
  SetF(campaign, 4, c.CampaignScore);
  SetF(campaign, 5, c.CampaignLevel);
  SetF(campaign, 6, c.CampaignMissionRow);
  SetF(campaign, 7, c.ChosenCharacter);
  campaign.SetU8(SaveField::kB2, c.CampaignFinished);
  records.push_back(campaign);

  for (int i = 0; i < SaveLayout::kCampaignLevelRecords; ++i) {
    Record r = Fresh();
    const int firstLevel = 25 * (i % 2) + 1;
    for (int n = 0; n < 25; ++n) {
      const CampaignLevelEntry& level = c.CampaignLevels[firstLevel + n];
      const int value = i / 2 == 0 ? level.Medal : i / 2 == 1 ? level.Score : level.Reserved;
      SetF(r, n + 1, value);
    }
    records.push_back(r);
  }
  return records;
}

void ApplySaveRecords(const std::vector<Record>& records, const std::string& path) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].Size() != kSaveRecordSize)
      throw platform::FileError(path, "Cannot load this saved game: record " + std::to_string(i + 1) + " is not of " +
                                          std::to_string(kSaveRecordSize) + " bytes");
  }
  Bounds = {std::min<std::uint32_t>(GameStatus.CountryCount, CountryTable::kLast), GameStatus.ContinentCount,
            std::min<std::uint32_t>(RO[0].id, CatalogueTable::kLast)};
  auto game = std::make_unique<LoadedGame>();
  try {
    Loader(records, path, *game).Run();
  } catch (const std::out_of_range& error) {
    // A check missed above must still refuse the file, not half-load it.
    throw platform::FileError(path, std::string("Cannot load this saved game: ") + error.what());
  }
  GameStatus = game->status;
  zm = game->countries;
  MoPR = game->owned;
  MRO = game->carried;
  Groups = game->groups;
  RO = game->catalogue;
  EventLog = game->events;
}

}  // namespace vantor
