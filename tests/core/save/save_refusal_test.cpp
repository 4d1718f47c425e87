// Damaged saved games: short files, changed bytes, values that would index
// outside their tables, an empty file and a folder. Each is refused with a
// message naming it, and the game in memory stays exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/mission_start.h"
#include "core/save/save_world.h"

namespace vantor {
namespace {

using SaveField::F;
using testing::Bytes;

constexpr std::size_t kFirstCountry = 2;
constexpr std::size_t kFirstOwned = kFirstCountry + 40;
constexpr std::size_t kFirstCarried = kFirstOwned + 240;
constexpr std::size_t kFirstGroup = kFirstCarried + 61;
constexpr std::size_t kRowsInUse = kFirstGroup + 20;
constexpr std::size_t kFirstCatalogue = kRowsInUse + 1;

class SaveRefusalTest : public testing::SaveWorld {
 protected:
  void SetUp() override {
    SaveWorld::SetUp();
    ASSERT_TRUE(SC_PUNIizMSCENuG(2));
    good = SaveBytes(SavePath("good.sav"));
    // A game other than the file's: a refused load must leave this one.
    GameStatus.Cash = 4321;
    GameStatus.PlayerName = "Still Here";
    MoPR[5].CatalogueId = 17;
    Groups[3].Location = 9;
  }

  std::size_t FirstEvent() const { return kFirstCatalogue + SavedCatalogueRows().size(); }
  std::size_t Campaign() const { return FirstEvent() + 51; }

  // Writes the bytes as a file and expects it refused.
  void ExpectRefusedBytes(const Bytes& bytes, const std::string& words = {}) {
    const std::string path = SavePath("damaged.sav");
    testing::WriteBytes(path, bytes);
    ExpectRefused(path, words);
  }

  Bytes good;
};

TEST_F(SaveRefusalTest, TheGoodFileLoadsAndAnyShorterOneIsRefused) {
  const std::size_t records = good.size() / kSaveRecordSize;
  ASSERT_EQ(records, 1015u);
  for (std::size_t cut = 0; cut < records; ++cut) {
    SCOPED_TRACE(cut);
    ExpectRefusedBytes(Bytes(good.begin(), good.begin() + static_cast<long>(cut * kSaveRecordSize)));
    if (HasFailure()) return;
  }
  // Cut inside records: the first, one in each part, and the last.
  for (std::size_t record :
       {std::size_t{0}, std::size_t{1}, kFirstCountry + 7, kFirstOwned + 100, kFirstCarried + 3, kFirstGroup + 10,
        kRowsInUse, kFirstCatalogue + 2, FirstEvent() + 4, Campaign(), records - 1}) {
    for (std::size_t into : {std::size_t{1}, std::size_t{77}, kSaveRecordSize - 1}) {
      SCOPED_TRACE(std::to_string(record) + " + " + std::to_string(into));
      ExpectRefusedBytes(Bytes(good.begin(), good.begin() + static_cast<long>(record * kSaveRecordSize + into)),
                         "whole records");
    }
  }
  Bytes longer = good;
  longer.insert(longer.end(), kSaveRecordSize, 0);
  ExpectRefusedBytes(longer, "holds 1016 records");
  longer.resize(good.size() + 1);
  ExpectRefusedBytes(longer, "whole records");

  testing::WriteBytes(SavePath("again.sav"), good);
  ReadSaveFile(SavePath("again.sav"));
  EXPECT_NE(GameStatus.Cash, 4321);
  EXPECT_NE(GameStatus.PlayerName, "Still Here");  // the file's, not the game's
  EXPECT_NE(MoPR[5].CatalogueId, 17);
  EXPECT_EQ(SaveBytes(SavePath("after.sav")), good);
}

TEST_F(SaveRefusalTest, AnEmptyFileAFolderAndAMissingFileAreRefused) {
  ExpectRefusedBytes({}, "too few");
  const std::string folderPath = SavePath("folder.sav");
  std::filesystem::create_directories(folderPath);
  ExpectRefused(folderPath, "Cannot open file");
  ExpectRefused(SavePath("missing.sav"), "Cannot open file");
}

struct IndexCase {
  const char* field;
  std::size_t record;
  bool afterCatalogue;
  int f;
  std::int32_t value;
};

// clang-format off
const IndexCase kIndexes[] = {
  {"current country 0",           0, false, 2, 0},
  {"current country 41",          0, false, 2, 41},
  {"current country -1",          0, false, 2, -1},
  {"map view 8",                  0, false, 4, 8},
  {"map view 11",                 0, false, 4, 11},
  {"country count 39",            0, false, 12, 39},
  {"country count 41",            0, false, 12, 41},
  {"country count 256",           0, false, 12, 256},
  {"mission row 0",               1, false, 19, 0},
  {"mission row 51",              1, false, 19, 51},
  {"economy level 0",             kFirstCountry, false, 1, 0},
  {"economy level 6",             kFirstCountry + 39, false, 1, 6},
  {"base slot 1 240",             kFirstCountry, false, 3, 240},
  {"base slot 2 -1",              kFirstCountry + 5, false, 7, -1},
  {"base slot 3 300",             kFirstCountry + 9, false, 8, 300},
  {"owned id past the rows",      kFirstOwned, false, 2, 1001},
  {"owned id 65536",              kFirstOwned + 239, false, 2, 65536},
  {"owned kind 11",               kFirstOwned + 1, false, 9, 11},
  {"owned sub-kind 11",           kFirstOwned + 2, false, 10, 11},
  {"a used slot's kind 0",         kFirstOwned + 1, false, 9, 0},
  {"a used slot's sub-kind 0",     kFirstOwned + 5, false, 10, 0},
  {"owned location 41",           kFirstOwned + 3, false, 11, 41},
  {"owned location 256",          kFirstOwned + 3, false, 11, 256},
  {"carried id past the rows",    kFirstCarried, false, 1, 1001},
  {"carried id of entry 243",     kFirstCarried + 60, false, 13, -7},
  {"group combat kind 6",         kFirstGroup, false, 1, 6},
  {"group leader past the rows",  kFirstGroup + 1, false, 2, 1001},
  {"group location 41",           kFirstGroup + 2, false, 3, 41},
  {"group location 171",          kFirstGroup + 2, false, 3, 171},
  {"group location 208",          kFirstGroup + 2, false, 3, 208},
  {"group location 251",          kFirstGroup + 2, false, 3, 251},
  {"stack 1 kind 11",             kFirstGroup + 4, false, 5, 11},
  {"stack 2 sub-kind 11",         kFirstGroup + 4, false, 13, 11},
  {"stack 3 id past the rows",    kFirstGroup + 19, false, 24, 1001},
  {"rows in use one less",        kRowsInUse, false, 1, -1},
  {"rows in use one more",        kRowsInUse, false, 1, 1},
  {"event count 501",             0, true, 2, 501},
  {"campaign row 51",             51, true, 2, 51},
  {"campaign level 51",           51, true, 5, 51},
  {"campaign mission row 51",     51, true, 6, 51},
};
// clang-format on

TEST_F(SaveRefusalTest, AValueOutsideTheTableItIndexesRefusesTheFile) {
  const std::uint32_t rows = RO[0].id;
  ASSERT_NE(MoPR[1].CatalogueId, 0);  // the used slots of the cases
  ASSERT_NE(testing::ValueAt(good, kFirstOwned + 5, F(2), 4), 0u);
  for (const IndexCase& c : kIndexes) {
    SCOPED_TRACE(c.field);
    Bytes bytes = good;
    const std::size_t record = c.afterCatalogue ? FirstEvent() + c.record : c.record;
    std::uint32_t value = static_cast<std::uint32_t>(c.value);
    // The rows-in-use count is changed relative to the catalogue's own.
    if (record == kRowsInUse) value += rows;
    if (value == 1001 && rows < 1000) value = rows + 1;
    testing::SetValueAt(bytes, record, F(c.f), value);
    ExpectRefusedBytes(bytes, "Cannot load this saved game");
  }
}

TEST_F(SaveRefusalTest, AnIdOfAnEmptyCatalogueRowRefusesTheFile) {
  int empty = 0;
  for (int row = 1; row <= RO[0].id && empty == 0; ++row) {
    if (RO[row].id == 0) empty = row;
  }
  if (empty == 0) GTEST_SKIP() << "every catalogue row in use holds an entry";
  Bytes bytes = good;
  testing::SetValueAt(bytes, kFirstOwned + 8, F(2), static_cast<std::uint32_t>(empty));
  ExpectRefusedBytes(bytes, "catalogue id");
}

struct ByteCase {
  const char* place;
  std::size_t record;
  bool afterCatalogue;
  std::size_t offset;
  std::uint8_t byte;
};

// clang-format off
const ByteCase kBytes[] = {
  {"player's name length",   0, false, SaveField::kS1, 19},
  {"company's name length",  0, false, SaveField::kS2, 255},
  {"mission's name length",  1, false, SaveField::kS1, 19},
  {"campaign's name length", 51, true, SaveField::kS1, 200},
  {"current country's high byte", 0, false, F(2) + 1, 1},
  {"country count's top byte",    0, false, F(12) + 3, 0x80},
  {"mission row's low byte",      1, false, F(19), 0xFF},
  {"an owned id's high byte",     kFirstOwned, false, F(2) + 2, 1},
  {"a base slot's low byte",      kFirstCountry + 20, false, F(3), 0xF0},
  {"a group location's low byte", kFirstGroup, false, F(3), 0x7F},
  {"the rows in use's high byte", kRowsInUse, false, F(1) + 1, 0x7F},
  {"event count's high byte",     0, true, F(2) + 1, 0x10},
  {"campaign level's low byte",   51, true, F(5), 0xC8},
};
// clang-format on

TEST_F(SaveRefusalTest, OneChangedByteAtAnIndexOrALengthRefusesTheFile) {
  for (const ByteCase& c : kBytes) {
    SCOPED_TRACE(c.place);
    Bytes bytes = good;
    const std::size_t record = c.afterCatalogue ? FirstEvent() + c.record : c.record;
    bytes.at(record * kSaveRecordSize + c.offset) = c.byte;
    ExpectRefusedBytes(bytes, "Cannot load this saved game");
  }
}

TEST_F(SaveRefusalTest, AChangedByteOfAPlainValueLoadsAsThatValue) {
  Bytes bytes = good;
  bytes.at(0 * kSaveRecordSize + F(5)) = 0x2A;       // the low byte of the cash
  bytes.at(0 * kSaveRecordSize + F(14) + 2) = 0x01;  // above the hour's byte: loading keeps the low bits
  const std::string path = SavePath("plain.sav");
  testing::WriteBytes(path, bytes);
  ReadSaveFile(path);
  EXPECT_EQ(GameStatus.Cash & 0xFF, 0x2A);
  EXPECT_EQ(GameStatus.GameClock.Hour, good.at(F(14)));
}

}  // namespace
}  // namespace vantor
