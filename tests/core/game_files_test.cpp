// The file table: the names the game builds from numbers are all in it, and
// every folder is spelled one way.

#include "core/content/game_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace vantor::game_files {
namespace {

bool InTable(std::string_view path) {
  const auto files = AllGameFiles();
  return std::any_of(files.begin(), files.end(), [&](const GameFile& f) { return f.path == path; });
}

TEST(GameFilesTest, NamesBuiltFromNumbersAreInTheTable) {
  for (int view : {1, 2, 3, 4, 5, 6, 7, 10})
    EXPECT_TRUE(InTable(MapPicturePath(static_cast<std::uint8_t>(view)))) << view;
  for (int q = 0; q <= 5; ++q) {
    for (int r = 0; r <= 5; ++r) EXPECT_TRUE(InTable(FlightSpritePath(q, r))) << q << r;
  }
  for (int slide = 1; slide <= 4; ++slide) EXPECT_TRUE(InTable(IntroSlidePath(slide))) << slide;
  for (int kind = 0; kind <= 9; ++kind) {
    EXPECT_TRUE(InTable(DialogBackground(kind).path)) << kind;
    EXPECT_TRUE(InTable(CombatBackground(kind).path)) << kind;
  }
  for (int page = 1; page <= 5; ++page) EXPECT_TRUE(InTable(QuickHelpPage(page)->path)) << page;
  EXPECT_EQ(QuickHelpPage(0), nullptr);
  EXPECT_EQ(QuickHelpPage(6), nullptr);
}

TEST(GameFilesTest, NamesAreBuiltAsTheScreensSpellThem) {
  EXPECT_EQ(CataloguePicturePath("9r", "fsm01"), "\\SLI\\ROB\\9r\\fsm01.bin");
  EXPECT_EQ(MapPicturePath(10), "\\SLI\\SCR\\K10.BMP");
  EXPECT_EQ(FlightSpritePath(2, 0), "\\SLI\\SCR\\LET\\AV20.BMP");
  EXPECT_EQ(IntroSlidePath(3), "\\SLI\\SCR\\UVO\\UV3.JPG");
  EXPECT_EQ(FileName(kClickSound), "1CLICK.wav");
  EXPECT_EQ(CombatBackground(2).path, kCombatCityBackground.path);
  EXPECT_EQ(CombatBackground(4).path, kGradientGold.path);
  EXPECT_EQ(CombatBackground(5).path, kCombatSkyBackground.path);
  EXPECT_EQ(DialogBackground(2).path, kFashionDialogBackground.path);
  EXPECT_EQ(DialogBackground(4).path, kBrandDialogBackground.path);
  EXPECT_EQ(DialogBackground(5).path, kBusinessDialogBackground.path);
  EXPECT_EQ(DialogBackground(0).path, kCityDialogBackground.path);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

TEST(GameFilesTest, EveryFolderAndFileHasOneSpelling) {
  std::map<std::string, std::string> spelling;
  std::set<std::string> paths;
  for (const GameFile& file : AllGameFiles()) {
    EXPECT_TRUE(paths.insert(Lower(file.path)).second) << file.path << " twice";
    std::string_view path = file.path;
    for (std::size_t at = path.find('\\', 1); at != std::string_view::npos; at = path.find('\\', at + 1)) {
      const std::string folder(path.substr(0, at));
      const auto [it, fresh] = spelling.emplace(Lower(folder), folder);
      EXPECT_EQ(it->second, folder) << "one folder, two spellings";
    }
  }
}

TEST(GameFilesTest, SheetsHoldTheirCellsWithAGutter) {
  for (const GameFile& file : AllGameFiles()) {
    if (!file.IsSheet()) continue;
    const SheetCells& c = file.cells;
    EXPECT_EQ(c.columns * c.rows, c.count) << file.path;
    EXPECT_GT(c.pitchX, c.width) << file.path;
    if (c.rows > 1) {
      EXPECT_GT(c.pitchY, c.height) << file.path;
    }
    EXPECT_EQ(file.width, c.columns * c.pitchX) << file.path;
  }
}

}  // namespace
}  // namespace vantor::game_files
