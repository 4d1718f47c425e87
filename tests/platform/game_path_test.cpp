#include "platform/sys/game_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sys/file_error.h"
#include "temp_folder.h"

namespace vantor::platform {
namespace {

using vantor::testing::TempFolder;

// A game folder as an unpacked copy might hold it, every folder in another case.
class GamePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("sli/Il/mr_bum.bmp");
    folder.Write("sli/Il/MR_CIN.BMP");
    folder.Write("EFF/1click.WAV");
    folder.Write("Bin/baz/sk101.obj");
    std::filesystem::create_directories(folder.path() / "save");
  }
  std::string Full(const std::string& relative) const { return (folder.path() / relative).string(); }

  TempFolder folder;
};

TEST_F(GamePathTest, MatchesEveryComponentWithoutRegardToCase) {
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"\\SLI\\IL\\MR_BUM.BMP", "sli/Il/mr_bum.bmp"},
      {"\\SLI\\il\\MR_BUM.BMP", "sli/Il/mr_bum.bmp"},
      {"\\sli\\iL\\mr_cin.bmp", "sli/Il/MR_CIN.BMP"},
      {"\\EFF\\1CLICK.wav", "EFF/1click.WAV"},
      {"/BIN/BAZ/SK101.OBJ", "Bin/baz/sk101.obj"},  // written with slashes
      {"\\BIN\\BAZ\\Sk101.obj", "Bin/baz/sk101.obj"},
      {"\\\\SLI\\\\IL\\\\", "sli/Il"},  // doubled and trailing separators
      {"\\EFF\\", "EFF"},               // a sound without a name is the folder alone
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveGamePath(folder.str(), c.asked), Full(c.found)) << c.asked;
}

TEST_F(GamePathTest, ANewFileKeepsItsNameInTheFolderFound) {
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\SAVE\\mygame.sav"), Full("save/mygame.sav"));
  EXPECT_EQ(ResolveGamePath(folder.str(), "/BIN/BAZ/NAME.OBJ"), Full("Bin/baz/NAME.OBJ"));
  // Below a folder that does not exist nothing can match: the rest is kept as written.
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\NoSuch\\SLI\\x.bmp"), Full("NoSuch/SLI/x.bmp"));
}

TEST_F(GamePathTest, TheExactSpellingWinsOverOtherMatches) {
  for (const char* page : {"Help/help.htm", "HELP/help.htm", "help/help.htm", "Help/HELP.HTM"}) folder.Write(page);
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\help\\help.htm"), Full("help/help.htm"));
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\Help\\HELP.HTM"), Full("Help/HELP.HTM"));
  // No exact entry: always the same one of the others, the first in byte order.
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\hElP\\help.htm"), Full("HELP/help.htm"));
}

TEST_F(GamePathTest, OfTwoFoldersThatDifferInCaseTheOneHoldingTheFileWins) {
  folder.Write("SLI/IL/MR_ZAS.BMP");
  folder.Write("SLI/il/MR_AROW.BMP");
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\SLI\\il\\MR_ZAS.BMP"), Full("SLI/IL/MR_ZAS.BMP"));
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\SLI\\IL\\MR_AROW.BMP"), Full("SLI/il/MR_AROW.BMP"));
  // A new file in either: the exact folder.
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\SLI\\il\\NEW.BMP"), Full("SLI/il/NEW.BMP"));
}

TEST_F(GamePathTest, APathLeadingOutOfTheGameFolderIsRefused) {
  for (const char* asked : {"..\\SAVE\\x.sav", "\\SLI\\..\\..\\etc\\passwd", "/EFF/../../x", "\\SLI\\IL\\.."}) {
    try {
      ResolveGamePath(folder.str(), asked);
      ADD_FAILURE() << asked << " resolved";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), asked);
      EXPECT_EQ(std::string(error.what()), std::string("The path leads out of the game folder: ") + asked);
    }
  }
  // Names that only begin with dots are names like any other.
  EXPECT_EQ(ResolveGamePath(folder.str(), "\\SLI\\...\\..x"), Full("sli/.../..x"));
}

TEST_F(GamePathTest, APathOfAnyLengthResolves) {
  std::string asked;
  for (int i = 0; i < 200000; ++i) asked += "\\.";  // "." is the folder itself
  EXPECT_EQ(ResolveGamePath(folder.str(), asked + "\\EFF\\1CLICK.wav"), Full("EFF/1click.WAV"));
  std::string deep = "\\NoSuch";
  for (int i = 0; i < 20000; ++i) deep += "\\d";
  EXPECT_EQ(ResolveGamePath(folder.str(), deep).size(), Full("NoSuch").size() + 20000 * 2);
}

TEST_F(GamePathTest, TheFolderItselfIsTakenAsItStands) {
  EXPECT_EQ(ResolveGamePath(folder.str(), ""), folder.str());
  EXPECT_EQ(ResolveGamePath(folder.str() + "/", "\\EFF\\1CLICK.WAV"), Full("EFF/1click.WAV"));
}

}  // namespace
}  // namespace vantor::platform
