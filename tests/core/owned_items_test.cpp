#include "core/rules/owned_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "started_world.h"
#include "support/message_recorder.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint16_t kJet10Seats300 = 254;
constexpr std::uint16_t kJet10Seats600 = 261;
constexpr std::uint16_t kJet8Seats500 = 253;
constexpr std::uint16_t kModel = 121;  // a free model
constexpr std::uint16_t kWithdrawnDirector = 41;
constexpr std::uint16_t kBrandEditor = 244;  // generic staff
constexpr std::uint16_t kBoutiqueOfSpain = 264;
constexpr std::uint16_t kAgencyOfSpain = 504;
constexpr std::uint16_t kMagazineOfSpain = 544;
constexpr std::uint16_t kTvStationOfSpain = 584;
constexpr std::uint16_t kSmallFactoryOfSpain = 384;

class OwnedItemsTest : public testing::StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    GameStatus.EscortCapacity = {0, 0, kNoJetSpeed};
  }

  const EscortCapacityRecord& Escort() const { return GameStatus.EscortCapacity; }
};

TEST_F(OwnedItemsTest, JetsBringTheirSeatsAndTheSlowestSetsTheSpeed) {
  const std::uint8_t slow = FF_POPUNI_NOVI_MoPR(kJet10Seats300, 0, 0);
  EXPECT_EQ(slow, 1);
  EXPECT_EQ(Escort().SeatsTotal, 10);
  EXPECT_EQ(Escort().SeatsFree, 10);
  EXPECT_EQ(Escort().EscortSpeed, 300);

  const std::uint8_t fast = FF_POPUNI_NOVI_MoPR(kJet10Seats600, 0, 0);
  EXPECT_EQ(Escort().SeatsTotal, 20);
  EXPECT_EQ(Escort().EscortSpeed, 300);

  FF_DELETE_MoPR(slow);
  EXPECT_EQ(Escort().SeatsTotal, 10);
  EXPECT_EQ(Escort().SeatsFree, 10);
  EXPECT_EQ(Escort().EscortSpeed, 600);

  FF_DELETE_MoPR(fast);
  EXPECT_EQ(Escort().SeatsTotal, 0);
  EXPECT_EQ(Escort().SeatsFree, 0);
  EXPECT_EQ(Escort().EscortSpeed, 3000) << "the last jet gone";
  EXPECT_EQ(RO[kJet10Seats300].CatalogueState, 0);
}

TEST_F(OwnedItemsTest, AJetInACountryLeavesTheEscortAlone) {
  FF_POPUNI_NOVI_MoPR(kJet8Seats500, 0, 12);
  EXPECT_EQ(Escort().SeatsTotal, 0);
  EXPECT_EQ(Escort().EscortSpeed, 3000);
  EXPECT_EQ(FF_ESCORT_SPEED(), 3000);
}

TEST_F(OwnedItemsTest, EmployeesTakeSeatsOnlyInTheEscort) {
  FF_POPUNI_NOVI_MoPR(kJet10Seats300, 0, 0);
  const std::uint8_t along = FF_POPUNI_NOVI_MoPR(kModel, 0, 0);
  EXPECT_EQ(Escort().SeatsFree, 9);
  const std::uint8_t placed = FF_POPUNI_NOVI_MoPR(kBrandEditor, 0, 5);
  EXPECT_EQ(Escort().SeatsFree, 9);
  FF_DELETE_MoPR(along);
  EXPECT_EQ(Escort().SeatsFree, 10);
  FF_DELETE_MoPR(placed);
  EXPECT_EQ(Escort().SeatsFree, 10);
  EXPECT_EQ(Escort().SeatsTotal, 10);

  // Moving between a country and the escort goes through the seat rule too.
  FF_UPDATE_SEATS(-1, kModel, 3, 0);
  EXPECT_EQ(Escort().SeatsFree, 7);
  FF_UPDATE_SEATS(1, kModel, 3, 1);
  EXPECT_EQ(Escort().SeatsFree, 10);
}

TEST_F(OwnedItemsTest, OwnershipMarksTheCatalogueRow) {
  const std::uint8_t model = FF_POPUNI_NOVI_MoPR(kModel, 0, 3);
  EXPECT_EQ(RO[kModel].CatalogueState, 10);
  FF_DELETE_MoPR(model);
  EXPECT_EQ(RO[kModel].CatalogueState, 0);

  const std::uint8_t takenOver = FF_POPUNI_NOVI_MoPR(kWithdrawnDirector, 0, 3);
  EXPECT_EQ(RO[kWithdrawnDirector].CatalogueState, 11);
  FF_DELETE_MoPR(takenOver);
  EXPECT_EQ(RO[kWithdrawnDirector].CatalogueState, 100);

  const std::uint8_t first = FF_POPUNI_NOVI_MoPR(kBrandEditor, 0, 3);
  const std::uint8_t second = FF_POPUNI_NOVI_MoPR(kBrandEditor, 0, 3);
  EXPECT_NE(first, second);
  EXPECT_EQ(MoPR[first].CatalogueId, kBrandEditor);
  EXPECT_EQ(MoPR[second].CatalogueId, kBrandEditor);
  EXPECT_EQ(RO[kBrandEditor].CatalogueState, 0);
}

TEST_F(OwnedItemsTest, AnAcquiredItemCopiesItsRow) {
  const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(kJet8Seats500, 0, 0);
  const OwnedItem& jet = MoPR[slot];
  EXPECT_EQ(jet.CatalogueId, kJet8Seats500);
  EXPECT_EQ(jet.Strength, RO[kJet8Seats500].Strength);
  EXPECT_EQ(jet.Kind, 3);
  EXPECT_EQ(jet.SubKind, 2);
  EXPECT_EQ(jet.Seats, 8);
  EXPECT_EQ(jet.PricePaid, 14000);
  EXPECT_EQ(jet.Level, 0);
}

TEST_F(OwnedItemsTest, ExperienceStartsFromTheCharacter) {
  EXPECT_EQ(MoPR[FF_POPUNI_NOVI_MoPR(kModel, 0, 3)].Experience, 0) << "no character yet";

  // Character 5 is a SuperModel with fashion strength 20.
  EXPECT_EQ(FF_POPUNI_NOVI_MoPR(5, kCharacterMode, 0), 0);
  EXPECT_EQ(MoPR[0].CatalogueId, 5);
  EXPECT_EQ(MoPR[0].Experience, 20);
  EXPECT_EQ(RO[5].CatalogueState, 10);
  EXPECT_EQ(RO[5].Mobility, 1);
  EXPECT_EQ(Escort().SeatsFree, 0) << "the character takes no seat";

  EXPECT_EQ(MoPR[FF_POPUNI_NOVI_MoPR(122, 0, 3)].Experience, 20) << "a model: fashion";
  EXPECT_EQ(MoPR[FF_POPUNI_NOVI_MoPR(185, 0, 3)].Experience, 5) << "a designer: brand";
  EXPECT_EQ(MoPR[FF_POPUNI_NOVI_MoPR(kJet8Seats500, 0, 3)].Experience, 0);
  EXPECT_EQ(MoPR[FF_POPUNI_NOVI_MoPR(kBoutiqueOfSpain, 0, 1)].Experience, 0);
}

TEST_F(OwnedItemsTest, BoardingNeedsFreeSeatsExceptForJets) {
  EXPECT_FALSE(FF_CAN_BOARD(kModel, RO[kModel].SeatsNeeded));
  EXPECT_TRUE(FF_CAN_BOARD(kJet8Seats500, 20000));
  GameStatus.EscortCapacity.SeatsFree = 1;
  EXPECT_TRUE(FF_CAN_BOARD(kModel, 1));
  EXPECT_FALSE(FF_CAN_BOARD(kModel, 2));
  EXPECT_FALSE(FF_CAN_BOARD(1200, 0)) << "no such row";
}

TEST_F(OwnedItemsTest, CountsJetsWhereverTheyAre) {
  EXPECT_FALSE(FF_HAS_TWO_JETS());
  FF_POPUNI_NOVI_MoPR(kJet8Seats500, 0, 0);
  FF_POPUNI_NOVI_MoPR(kModel, 0, 0);
  EXPECT_FALSE(FF_HAS_TWO_JETS());
  FF_POPUNI_NOVI_MoPR(kJet10Seats300, 0, 14);
  EXPECT_TRUE(FF_HAS_TWO_JETS());
}

TEST_F(OwnedItemsTest, AFullTableTakesNothingMore) {
  FF_POPUNI_NOVI_MoPR(1, kCharacterMode, 0);
  for (int i = 1; i <= MoPRCapacity; ++i) ASSERT_EQ(FF_POPUNI_NOVI_MoPR(kBrandEditor, 0, 0), i);
  const OwnedItemTable owned = MoPR;
  const CatalogueTable catalogue = RO;
  const EscortCapacityRecord escort = Escort();

  EXPECT_EQ(FF_POPUNI_NOVI_MoPR(kModel, 0, 0), kNoSlot);
  EXPECT_EQ(ff_FORMIRAJ_BAZU(1, kBoutiqueOfSpain), kNoSlot);
  EXPECT_EQ(MoPR, owned);
  EXPECT_EQ(RO, catalogue);
  EXPECT_EQ(Escort().SeatsFree, escort.SeatsFree);
  EXPECT_THAT(testing::Items(zm[1].BaseSlots), ::testing::Each(0));
}

TEST_F(OwnedItemsTest, NoRowIsNoAcquisition) {
  testing::MessageRecorder messages;
  const OwnedItemTable owned = MoPR;
  EXPECT_EQ(FF_POPUNI_NOVI_MoPR(0, 0, 0), kNoSlot);
  EXPECT_EQ(ff_FORMIRAJ_BAZU(2, 0), kNoSlot);
  EXPECT_EQ(FF_POPUNI_NOVI_MoPR(1001, 0, 0), kNoSlot);
  EXPECT_EQ(FF_POPUNI_NOVI_MoPR(60000, kCharacterMode, 0), kNoSlot);
  EXPECT_EQ(MoPR, owned);
  EXPECT_THAT(testing::Items(zm[2].BaseSlots), ::testing::Each(0));
  EXPECT_THAT(messages.messages(),
              ElementsAre("FF_POPUNI_NOVI_MoPR: IDXkupljenog=0", "FF_POPUNI_NOVI_MoPR: IDXkupljenog=0"));
}

TEST_F(OwnedItemsTest, GivingUpAnItemWhoseRowWasNotMarkedIsReported) {
  testing::MessageRecorder messages;
  const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(kModel, 0, 4);
  RO[kModel].CatalogueState = 0;
  FF_DELETE_MoPR(slot);
  EXPECT_EQ(MoPR[slot], DefaultRecords::kOwnedItem);
  EXPECT_THAT(messages.messages(), ElementsAre("stt pri BRISANJU MOPR nije ok"));
}

TEST_F(OwnedItemsTest, GivingUpNothingChangesNothing) {
  testing::MessageRecorder messages;
  FF_POPUNI_NOVI_MoPR(kJet10Seats300, 0, 0);
  const EscortCapacityRecord escort = Escort();
  const CatalogueTable catalogue = RO;
  FF_DELETE_MoPR(7);    // a free slot
  FF_DELETE_MoPR(251);  // past the table
  FF_DELETE_MoPR(65535);
  FF_REMOVE_BASE(400);
  MoPR[8].CatalogueId = 4000;  // damaged: a row no table holds
  MoPR[8].Kind = 2;
  FF_DELETE_MoPR(8);
  EXPECT_EQ(MoPR[8], DefaultRecords::kOwnedItem);
  EXPECT_EQ(Escort().SeatsFree, escort.SeatsFree);
  EXPECT_EQ(RO, catalogue);
  EXPECT_THAT(messages.messages(), IsEmpty());
}

TEST_F(OwnedItemsTest, InfoGivesTheStrengthThatCountsForEveryKind) {
  struct Case {
    std::uint16_t row;
    int strengthKind;
  };
  const Case cases[] = {
      {kModel, 2},          {185, 4}, {50, 5}, {kJet8Seats500, 3}, {kAgencyOfSpain, 4}, {kSmallFactoryOfSpain, 5},
      {kBoutiqueOfSpain, 5}};
  for (const Case& c : cases) {
    const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(c.row, 0, 9);
    const OwnedItemInfo info = FF_MoPR_INFO(slot);
    SCOPED_TRACE(c.row);
    EXPECT_EQ(info.CatalogueId, c.row);
    EXPECT_EQ(info.Location, 9);
    EXPECT_EQ(info.Kind, RO[c.row].CatalogueKind);
    EXPECT_EQ(info.SubKind, RO[c.row].SubKind);
    EXPECT_EQ(info.Strength, RO[c.row].Strength[c.strengthKind]);
    EXPECT_EQ(info.Experience, MoPR[slot].Experience);
  }
  EXPECT_EQ(FF_MoPR_INFO(300), OwnedItemInfo{});
  MoPR[20].Kind = 9;
  MoPR[20].Strength[4] = 7;
  EXPECT_EQ(FF_MoPR_INFO(20).Strength, 0) << "no strength counts for a technology";
}

TEST(StrengthKindTest, ObjectsCountTheirBrandOrBusiness) {
  const int expected[] = {0, 1, 2, 3, 4, 5, 4, 5, 5, 9, 10};
  for (int kind = 0; kind <= 10; ++kind) {
    EXPECT_EQ(FF_STRENGTH_KIND(static_cast<std::uint16_t>(kind)), expected[kind]) << kind;
    EXPECT_EQ(FF_STRENGTH_KIND_2(static_cast<std::uint16_t>(kind)), expected[kind]) << kind;
  }
  EXPECT_EQ(FF_STRENGTH_KIND(300), 300);
  EXPECT_EQ(FF_STRENGTH_KIND_2(300), 300 % 256);
}

TEST_F(OwnedItemsTest, BasesFillTheCountrysSlotsInOrder) {
  const std::uint8_t agency = ff_FORMIRAJ_BAZU(1, kAgencyOfSpain);
  const std::uint8_t magazine = ff_FORMIRAJ_BAZU(1, kMagazineOfSpain);
  const std::uint8_t station = ff_FORMIRAJ_BAZU(1, kTvStationOfSpain);
  EXPECT_THAT(testing::Items(zm[1].BaseSlots), ElementsAre(agency, magazine, station));
  EXPECT_EQ(MoPR[agency].Location, 1);
  EXPECT_EQ(Escort().SeatsFree, 0) << "an object in a country takes no seat";

  // A fourth object is owned but stands in no slot.
  const std::uint8_t boutique = ff_FORMIRAJ_BAZU(1, kBoutiqueOfSpain);
  EXPECT_NE(boutique, kNoSlot);
  EXPECT_EQ(RO[kBoutiqueOfSpain].CatalogueState, 10);
  EXPECT_THAT(testing::Items(zm[1].BaseSlots), ElementsAre(agency, magazine, station));

  FF_REMOVE_BASE(magazine);
  EXPECT_THAT(testing::Items(zm[1].BaseSlots), ElementsAre(agency, 0, station));
  EXPECT_EQ(MoPR[magazine], DefaultRecords::kOwnedItem);
  EXPECT_EQ(RO[kMagazineOfSpain].CatalogueState, 0);

  const std::uint8_t factory = ff_FORMIRAJ_BAZU(1, kSmallFactoryOfSpain);
  EXPECT_THAT(testing::Items(zm[1].BaseSlots), ElementsAre(agency, factory, station));
}

TEST_F(OwnedItemsTest, BasesNeedACountry) {
  const OwnedItemTable owned = MoPR;
  EXPECT_EQ(ff_FORMIRAJ_BAZU(0, kAgencyOfSpain), kNoSlot);
  EXPECT_EQ(ff_FORMIRAJ_BAZU(151, kAgencyOfSpain), kNoSlot);
  EXPECT_EQ(MoPR, owned);
  EXPECT_EQ(RO[kAgencyOfSpain].CatalogueState, 0);
}

}  // namespace
}  // namespace vantor
