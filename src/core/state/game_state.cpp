/*
 * Holds the storage for the state that game_state.h declares extern; apart from the click strips
 * and the two map flags, everything begins default-constructed until the life-cycle routines fill
 * it.
 */
#include "core/state/game_state.h"

namespace vantor {

GameStatusRecord GameStatus;
tGP Settings;
BattleSetupRecord BattleSetup;

CatalogueTable RO;
OfferTable RZ;
OfferTable RZT;
OfferTable MRO;
OwnedItemTable MoPR;
CountryTable zm;
KindTableType KindTable;
RegionSetTable RegionSets;
GroupTable Groups;
GroupMoves GRR;
EventLogTable EventLog;
MissionTableType MissionTable;
MissionCountsRecord MissionCounts;
ClickStripTable ClickStrips = kInitialClickStrips;
Table<ShortString<27>, 1, 5> GoalObjectNames;

std::uint8_t MapClosingFlag = 0;
std::uint8_t MapInputOn = 1;
std::string GameFolder;

}  // namespace vantor
