#include "core/rules/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/content/settings_data.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

TEST(LinePointsTest, StepsAlongTheLongerAxis) {
  LinePoints points;
  ASSERT_EQ(FF_LINE_POINTS(0, 0, 100, 50, 10, points), 9);  // 10 less one: 100 mod 10 < 3
  EXPECT_EQ(points[0].x, 9);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(points[i], (MapPoint{10 * i, 5 * i})) << i;
  EXPECT_EQ(points[10], MapPoint{});

  ASSERT_EQ(FF_LINE_POINTS(200, 300, 190, 195, 20, points), 5);  // along y, upwards and to the left
  EXPECT_EQ(points[1], (MapPoint{199, 280}));
  EXPECT_EQ(points[5], (MapPoint{195, 200}));

  ASSERT_EQ(FF_LINE_POINTS(50, 80, 50, 10, 10, points), 6);  // straight up: no sideways step
  EXPECT_EQ(points[6], (MapPoint{50, 20}));

  ASSERT_EQ(FF_LINE_POINTS(0, 0, 105, 0, 10, points), 10);  // 105 mod 10 = 5: all ten kept
}

TEST(LinePointsTest, ShortOrDegenerateLines) {
  struct Case {
    std::uint16_t x1, y1, x2, y2;
    std::uint8_t step;
    int count;
  };
  const Case cases[] = {
      {0, 0, 10, 0, 10, 0},                       // no longer than one step
      {0, 0, 5, 5, 10, 0},   {0, 0, 0, 0, 1, 0},  // no length
      {0, 0, 100, 50, 0, 0},                      // no step
      {0, 0, 20, 0, 10, 1},                       // 20 mod 10 < 3 takes the second point away
      {0, 0, 21, 0, 10, 1},  {0, 0, 23, 0, 10, 2},
  };
  LinePoints points;
  for (const Case& c : cases) {
    points[3] = MapPoint{7, 7};
    EXPECT_EQ(FF_LINE_POINTS(c.x1, c.y1, c.x2, c.y2, c.step, points), c.count)
        << c.x2 << "," << c.y2 << " step " << int(c.step);
    EXPECT_EQ(points[0].x, c.count);
    EXPECT_EQ(points[3], MapPoint{}) << "the table is cleared";
  }
}

TEST(LinePointsTest, NeverMoreThanFiftyPoints) {
  LinePoints points;
  EXPECT_EQ(FF_LINE_POINTS(0, 0, 60000, 0, 1, points), 50);
  EXPECT_EQ(points[0].x, 50);
  EXPECT_EQ(points[50], (MapPoint{50, 0}));
}

TEST(TextHelpersTest, Spaces) {
  EXPECT_EQ(FF_SPACES(0), "");
  EXPECT_EQ(FF_SPACES(-4), "");
  EXPECT_EQ(FF_SPACES(3), "   ");
  EXPECT_EQ(FF_SPACES(51).size(), 51u);
  EXPECT_EQ(FF_SPACES(127).size(), 51u);
}

TEST(TextHelpersTest, Digits) {
  struct Case {
    std::uint16_t value;
    std::uint16_t d1, d2, d3;
  };
  const Case cases[] = {{0, 0, 0, 0},   {7, 7, 0, 0},   {42, 4, 2, 0},  {99, 9, 9, 0},   {100, 0, 0, 0},
                        {101, 1, 0, 1}, {346, 3, 4, 6}, {999, 9, 9, 9}, {1000, 0, 0, 0}, {65535, 0, 0, 0}};
  for (const Case& c : cases) {
    const DigitList d = FF_DIGITS(c.value);
    EXPECT_EQ(d[1], c.d1) << c.value;
    EXPECT_EQ(d[2], c.d2) << c.value;
    EXPECT_EQ(d[3], c.d3) << c.value;
  }
}

TEST(TextHelpersTest, ContinentNames) {
  struct Case {
    std::int32_t code;
    const char* text;
  };
  const Case cases[] = {
      {12, "Europe & N.America"},
      {346, "S.America, Middle East & Africa"},
      {7, "Russia"},
      {0, ""},
      {107, "Europe & "},  // a 0 among the first digits takes a place and names nothing
      {5, "Asia"},
      {89, " & "},  // no continent 8 or 9
      {100, ""},
      {1234, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FF_CONTINENT_NAMES(c.code).str(), c.text) << c.code;
}

TEST(TextHelpersTest, RegionNames) {
  struct Case {
    std::uint8_t code;
    const char* text;
  };
  const Case cases[] = {
      {0, "Whole World"},       {12, "Europe/N.America"}, {70, "Russia/"}, {77, "Russia/Russia"},
      {45, "Middle East/Asia"}, {201, "Europe"},          {207, "Russia"}, {18, "Europe/"},
  };
  for (const Case& c : cases) {
    ShortString<30> text = "before";
    FF_REGION_NAME(c.code, text);
    EXPECT_EQ(text.str(), c.text) << int(c.code);
  }
  for (std::uint8_t untouched : {1, 11, 78, 150, 200, 208, 255}) {
    ShortString<30> text = "before";
    FF_REGION_NAME(untouched, text);
    EXPECT_EQ(text.str(), "before") << int(untouched);
  }
}

TEST(TextHelpersTest, LevelNames) {
  FillSettings();
  EXPECT_EQ(FF_LEVEL_NAME(1, 0).str(), "very poor");
  EXPECT_EQ(FF_LEVEL_NAME(5, 0).str(), "rich");
  EXPECT_EQ(FF_LEVEL_NAME(1, 1).str(), "none");
  EXPECT_EQ(FF_LEVEL_NAME(5, 7).str(), "the best");
  EXPECT_EQ(FF_LEVEL_NAME(3, 1).str(), "neutral");
  for (std::int8_t outside : {0, 6, -1, 127}) {
    EXPECT_EQ(FF_LEVEL_NAME(outside, 0).str(), "") << int(outside);
    EXPECT_EQ(FF_LEVEL_NAME(outside, 1).str(), "") << int(outside);
  }
}

}  // namespace
}  // namespace vantor
