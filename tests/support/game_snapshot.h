#pragma once
// A copy of every global table and record of the game, to show that an
// operation changed nothing (a refused file) or exactly what it should.

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_state.h"

namespace vantor::testing {

struct GameSnapshot {
  GameStatusRecord status = GameStatus;
  tGP settings = Settings;
  BattleSetupRecord battle = BattleSetup;
  CatalogueTable catalogue = RO;
  OfferTable offers = RZ;
  OfferTable view = RZT;
  OfferTable carried = MRO;
  OwnedItemTable owned = MoPR;
  CountryTable countries = zm;
  KindTableType kinds = KindTable;
  RegionSetTable regions = RegionSets;
  GroupTable groups = Groups;
  GroupMoves moves = GRR;
  EventLogTable events = EventLog;
  MissionTableType missions = MissionTable;
  MissionCountsRecord missionCounts = MissionCounts;
  ClickStripTable strips = ClickStrips;
  Table<ShortString<27>, 1, 5> goalObjects = GoalObjectNames;
  std::uint8_t mapClosing = MapClosingFlag;
  std::string gameFolder = GameFolder;

  // The names of the parts that differ from `other`; empty when none does.
  std::vector<std::string> Differences(const GameSnapshot& other) const {
    std::vector<std::string> differ;
    const auto check = [&differ](bool same, const char* name) {
      if (!same) differ.emplace_back(name);
    };
    check(status == other.status, "GameStatus");
    check(settings == other.settings, "Settings");
    check(battle == other.battle, "BattleSetup");
    check(catalogue == other.catalogue, "RO");
    check(offers == other.offers, "RZ");
    check(view == other.view, "RZT");
    check(carried == other.carried, "MRO");
    check(owned == other.owned, "MoPR");
    check(countries == other.countries, "zm");
    check(kinds == other.kinds, "KindTable");
    check(regions == other.regions, "RegionSets");
    check(groups == other.groups, "Groups");
    check(moves == other.moves, "GRR");
    check(events == other.events, "EventLog");
    check(missions == other.missions, "MissionTable");
    check(missionCounts == other.missionCounts, "MissionCounts");
    check(strips == other.strips, "ClickStrips");
    check(goalObjects == other.goalObjects, "GoalObjectNames");
    check(mapClosing == other.mapClosing, "MapClosingFlag");
    check(gameFolder == other.gameFolder, "GameFolder");
    return differ;
  }
};

}  // namespace vantor::testing
