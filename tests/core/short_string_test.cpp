#include "core/state/short_string.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/state/game_state.h"

namespace vantor {
namespace {

using ::testing::HasSubstr;

// What reading raised, or "nothing raised".
template <typename Read>
std::string RaisedBy(Read read) {
  try {
    read();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "nothing raised";
}

TEST(ShortStringTest, AssignmentCutsToCapacity) {
  ShortString<5> code = "ABCDEFG";
  EXPECT_EQ(code.str(), "ABCDE");
  EXPECT_EQ(code.length(), 5u);
  code = "xy";
  EXPECT_EQ(code.str(), "xy");
  code = std::string(300, 'z');
  EXPECT_EQ(code.str(), "zzzzz");
  code.clear();
  EXPECT_TRUE(code.empty());

  GameStatus.PlayerName = "Alexandra Konstantinova";
  EXPECT_EQ(GameStatus.PlayerName.str(), "Alexandra Konstant");
  EXPECT_EQ(GameStatus.PlayerName.length(), 18u);
  GameStatus.PlayerName.clear();
}

TEST(ShortStringTest, KeepsBytesAndComparesByText) {
  ShortString<10> a = std::string("a\0b", 3);
  EXPECT_EQ(a.length(), 3u);
  ShortString<25> wide = ShortString<4>("PLAYER");
  EXPECT_EQ(wide.str(), "PLAY");
  ShortString<4> narrow = ShortString<25>("longer name");
  EXPECT_EQ(narrow, "long");
  EXPECT_EQ(ShortString<3>("`s"), ShortString<3>("`s"));  // the grave accent is an ordinary character
  EXPECT_FALSE(ShortString<3>("ab") == ShortString<3>("abc"));
}

TEST(ShortStringTest, CopyingARecordCopiesItsTexts) {
  CatalogueEntry first;
  first.Name = "Kept";
  CatalogueEntry second = first;
  second.Name = "Changed";
  EXPECT_EQ(first.Name.str(), "Kept");
  EXPECT_EQ(second.Name.str(), "Changed");
}

TEST(ShortStringTest, ACharacterPastTheTextRaises) {
  const ShortString<5> code = "AB";
  EXPECT_EQ(code[1], 'B');
  EXPECT_EQ(RaisedBy([&] { (void)code[2]; }), "Text index 2 is past a text of 2 characters");
  EXPECT_THAT(RaisedBy([&] { (void)code[5]; }), HasSubstr("past a text of 2"));  // past the capacity too
  EXPECT_THAT(RaisedBy([] { (void)ShortString<3>()[0]; }), HasSubstr("past a text of 0"));
}

}  // namespace
}  // namespace vantor
