// The map pictures as the game uses them: loaded from the generated game
// folder and flood-filled with the game's own fill from every country's
// points. Each fill must stay in one country's area away from the picture's
// edge, the legend, the region arrows with their names and the world's
// continent labels must stand in open sea, and the pictures must come out
// byte for byte the same on every run.

#include "gamefolder/map_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/content/settings_data.h"
#include "core/content/world_tables.h"
#include "core/rules/text_helpers.h"
#include "core/state/game_state.h"
#include "gamefolder/map_layout.h"
#include "platform/temp_folder.h"
#include "platform/test_application.h"
#include "platform/ui/picture.h"

namespace vantor::gamefolder {
namespace {

using platform::Bitmap;
using platform::Canvas;

// FillFrom reads its result by looking for this colour, so a picture that already held it would
// show pixels as filled that no fill reached.
constexpr Colour kMarker = Rgb(255, 0, 255);  // a colour no map picture holds

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds the number from its highest byte down, since the file stores the lowest first: the bytes
// 54, 0, 0, 0 give 54. At most four bytes fit the result, and the caller must make sure that they
// lie within b.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
  return value;
}

Rect Grown(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The smallest rectangle that covers both, with any gap between them included.
Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::string Name(std::uint8_t view) { return "K" + std::to_string(view); }

// What one fill from a point reached.
struct Filled {
  std::vector<bool> pixel;  // by y * width + x
  std::size_t count = 0;
  bool touchesEdge = false;
  // Takes only points inside the picture: x equal to kMapWidth would read the first pixel of the
  // next row. DrawnOverSea and the loops over boxes clip for this reason.
  bool Has(int x, int y) const { return pixel[static_cast<std::size_t>(y) * kMapWidth + x]; }
};

// Fills a copy, because the loaded pictures are shared by all the tests of the suite. Black is the
// border colour that stops the fill, and whatever carries the marker afterwards counts as reached.
Filled FillFrom(const Bitmap& picture, const std::vector<Point>& from) {
  Bitmap copy(picture);
  Canvas& canvas = copy.Canvas();
  canvas.brush = {kMarker, platform::BrushStyle::Solid};
  // All the points fill the same copy, so the result is the union of their areas. A point on a
  // border adds nothing.
  for (const Point& p : from) canvas.FloodFill(p.x, p.y, colours::kBlack);
  Filled filled;
  filled.pixel.assign(static_cast<std::size_t>(kMapWidth) * kMapHeight, false);
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      if (canvas.Pixel(x, y) != kMarker) continue;
      filled.pixel[static_cast<std::size_t>(y) * kMapWidth + x] = true;
      ++filled.count;
      // One pixel in the outermost row or column is enough. The tests read it as the sign of open
      // sea: a country's fill must not set it, a fill from a drawn box must.
      if (x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1) filled.touchesEdge = true;
    }
  }
  return filled;
}

class MapPicturesTest : public ::testing::Test {
 protected:
  // Text needs the font database, which needs an application.
  static void SetUpTestSuite() {
    testing::TestApplication();
    // The tables must be ready before the pictures are written and before a test runs:
    // DrawnOverSea takes the level names from Settings, and the seed tests look up continents in
    // zm.
    FillSettings();
    FillCountries(0);
    folder_ = new testing::TempFolder;
    WriteMapPictures(folder_->path());
    // The pictures are read back from disk instead of kept from the drawing, so the tests judge
    // what was really written to the files.
    for (const std::uint8_t view : kMapViews) {
      pictures_[view] = platform::LoadBmp((folder_->path() / MapPictureName(view)).string());
    }
  }
  static void TearDownTestSuite() {
    // Undoes the set-up by hand: both members are static and would otherwise last until the
    // program ends.
    pictures_.clear();
    delete folder_;
    folder_ = nullptr;
  }

  // A view that was not loaded makes at() throw, where the index operator would quietly add an
  // empty bitmap.
  static const Bitmap& Picture(std::uint8_t view) { return pictures_.at(view); }
  static const std::filesystem::path& Folder() { return folder_->path(); }

  // The boxes the game draws over the sea of a view, measured with its fonts:
  // the legend with its texts, each region arrow with its name and, in the
  // world view, the continent labels.
  static std::vector<Rect> DrawnOverSea(std::uint8_t view) {
    // Only measures text and is never drawn on, so its size does not matter.
    Bitmap scratch(10, 10);
    Canvas& canvas = scratch.Canvas();
    std::vector<Rect> boxes;
    const Point at = LegendPosition(view);
    Rect legend{at.x, at.y, at.x + kLegendWidth, at.y + kLegendHeight};
    canvas.font = {"ARIAL", 7, colours::kBlack, false, false, false};
    // Both titles are measured at the same place, so the box grows to hold the wider one. A text
    // that reaches past the legend's own frame widens the box too.
    for (const char* title : {"Brand Status:", "Economy Status:"}) {
      legend = Union(legend, platform::Bounds(at.x + 1, at.y, canvas.TextWidth(title), canvas.TextHeight(title)));
    }
    // Row r starts 12 * r - 1 pixels below the legend's top: 11 for the first level, 59 for the
    // fifth. Brand and economy names share the rows, and the wider one counts.
    for (int r = 1; r <= 5; ++r) {
      for (const auto& level : {Settings.BrandLevels[r].Name, Settings.EconomyLevels[r].Name}) {
        const std::string name(level.view());
        legend = Union(legend,
                       platform::Bounds(at.x + 4, at.y + 12 * r - 1, canvas.TextWidth(name), canvas.TextHeight(name)));
      }
    }
    boxes.push_back(legend);
    canvas.font = {"ARIAL", 8, colours::kBlack, false, false, false};
    for (const RegionArrow& arrow : RegionArrowsOf(view)) {
      // An x of zero marks an entry without an arrow, so it gets neither an arrow box nor a name
      // box.
      if (arrow.x == 0) continue;
      boxes.push_back({arrow.x - 10, arrow.y - 10, arrow.x + 10, arrow.y + 10});
      const std::string name(FF_CONTINENT_NAMES(arrow.target).view());
      boxes.push_back(ArrowNameBox(arrow, canvas.TextWidth(name), canvas.TextHeight(name)));
    }
    if (view == kWorldView) {
      for (const ContinentLabel& label : ContinentLabels()) boxes.push_back(label.bounds);
    }
    // Cuts each box to the picture, as the game can show no more than that and Filled::Has must
    // not be asked about points outside.
    for (Rect& box : boxes) {
      box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, kMapWidth),
             std::min(box.bottom, kMapHeight)};
    }
    return boxes;
  }

 private:
  // A plain pointer, so that the folder is made in SetUpTestSuite and removed in
  // TearDownTestSuite, not at program start and exit.
  static inline testing::TempFolder* folder_ = nullptr;
  static inline std::map<std::uint8_t, Bitmap> pictures_;
};

TEST_F(MapPicturesTest, EveryViewIsAnUncompressed24BitBitmapOfTheMapSize) {
  for (const std::uint8_t view : kMapViews) {
    SCOPED_TRACE(Name(view));
    const std::vector<std::uint8_t> b = ReadBytes(Folder() / MapPictureName(view));
    // Rounds a row up to a multiple of four bytes: 5 pixels need 15 bytes and take 16, while 600
    // pixels need 1800 and take no padding.
    const std::uint32_t rowBytes = (kMapWidth * 3 + 3) / 4 * 4;
    // Must be an ASSERT: a missing file reads as an empty vector, and the checks below would then
    // index past its end.
    ASSERT_EQ(b.size(), 54u + rowBytes * kMapHeight);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // From here the header fields in file order: file size, start of the pixels, size of the info
    // header, width, height, planes, bits per pixel and compression.
    EXPECT_EQ(Le(b, 2, 4), b.size());
    EXPECT_EQ(Le(b, 10, 4), 54u);
    EXPECT_EQ(Le(b, 14, 4), 40u);
    EXPECT_EQ(Le(b, 18, 4), static_cast<std::uint32_t>(kMapWidth));
    EXPECT_EQ(Le(b, 22, 4), static_cast<std::uint32_t>(kMapHeight));  // positive: rows bottom-up
    EXPECT_EQ(Le(b, 26, 2), 1u);
    EXPECT_EQ(Le(b, 28, 2), 24u);
    EXPECT_EQ(Le(b, 30, 4), 0u);
    EXPECT_EQ(Picture(view).Width(), kMapWidth);
    EXPECT_EQ(Picture(view).Height(), kMapHeight);
  }
}

TEST_F(MapPicturesTest, RowsAreStoredBottomUpInBlueGreenRedOrder) {
  const std::vector<std::uint8_t> b = ReadBytes(Folder() / MapPictureName(kWorldView));
  const Canvas& canvas = Picture(kWorldView).Canvas();
  const std::size_t rowBytes = (kMapWidth * 3 + 3) / 4 * 4;
  for (const Point p : {Point{0, 0}, Point{599, 0}, Point{262, 223}, Point{0, 551}, Point{599, 551}}) {
    // The file begins with the picture's lowest row, so y = kMapHeight - 1 lies right after the 54
    // header bytes and y = 0 in the last row. Blue comes first in each pixel, hence red is read at
    // + 2.
    const std::size_t at = 54 + static_cast<std::size_t>(kMapHeight - 1 - p.y) * rowBytes + 3u * p.x;
    EXPECT_EQ(Rgb(b[at + 2], b[at + 1], b[at]), canvas.Pixel(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST_F(MapPicturesTest, TwoGenerationsGiveTheSameBytes) {
  testing::TempFolder again;
  WriteMapPictures(again.path());
  for (const std::uint8_t view : kMapViews) {
    EXPECT_EQ(ReadBytes(again.path() / MapPictureName(view)), ReadBytes(Folder() / MapPictureName(view))) << Name(view);
  }
}

TEST_F(MapPicturesTest, NoPictureHoldsTheTestsMarkerColour) {
  for (const std::uint8_t view : kMapViews) {
    const Canvas& canvas = Picture(view).Canvas();
    bool found = false;
    for (int y = 0; y < kMapHeight && !found; ++y) {
      for (int x = 0; x < kMapWidth && !found; ++x) found = canvas.Pixel(x, y) == kMarker;
    }
    EXPECT_FALSE(found) << Name(view);
  }
}

TEST_F(MapPicturesTest, EachViewHasTheCountriesOfItsContinentAndTheirExtraSeeds) {
  for (const std::uint8_t view : kMapViews) {
    std::vector<std::uint8_t> countries;
    std::size_t fills = 0;
    for (const MapSeed& seed : MapSeeds(view)) {
      if (seed.fills) ++fills;
      // Compares with the last country only, so the seeds of one country must follow each other in
      // MapSeeds. A country that came up again later would be counted twice and break the sum
      // below.
      if (countries.empty() || countries.back() != seed.country) countries.push_back(seed.country);
    }
    std::size_t extras = 0;
    for (const ExtraSeed& extra : ExtraSeeds()) {
      // World seeds count in the world view only, the others only in the view of their country's
      // continent. A country with one extra seed thus has two fills: one for itself and one for
      // the extra.
      if (extra.world == (view == kWorldView) && (view == kWorldView || zm[extra.country].Continent == view)) ++extras;
    }
    EXPECT_EQ(fills, countries.size() + extras) << Name(view);
    for (const std::uint8_t c : countries) {
      EXPECT_TRUE(view == kWorldView || zm[c].Continent == view) << Name(view) << " country " << int{c};
    }
    if (view == kWorldView) {
      EXPECT_EQ(countries.size(), 40u);
    }
  }
}

TEST_F(MapPicturesTest, EveryFillStaysInAnAreaOfItsOwnCountry) {
  for (const std::uint8_t view : kMapViews) {
    const std::vector<MapSeed> seeds = MapSeeds(view);
    const std::vector<Rect> sea = DrawnOverSea(view);
    for (const MapSeed& seed : seeds) {
      // Seeds that do not fill are further points of a country and start no fill of their own.
      // They still count as points that other countries must not reach.
      if (!seed.fills) continue;
      SCOPED_TRACE(Name(view) + " country " + std::to_string(seed.country) + " from " + std::to_string(seed.at.x) +
                   "," + std::to_string(seed.at.y));
      const Filled filled = FillFrom(Picture(view), {seed.at});
      // Stops here because a start on a border fills nothing, and an empty fill would pass the
      // checks on the edge, the other countries and the boxes without proving anything.
      ASSERT_TRUE(filled.Has(seed.at.x, seed.at.y)) << "the point lies on a border";
      EXPECT_GE(filled.count, 9u);
      EXPECT_FALSE(filled.touchesEdge) << "the fill ran out into the sea";
      for (const MapSeed& other : seeds) {
        // A fill may well hold another seed of the same country, such as its second point.
        if (other.country != seed.country) {
          EXPECT_FALSE(filled.Has(other.at.x, other.at.y))
              << "reaches country " << int{other.country} << " at " << other.at.x << "," << other.at.y;
        }
      }
      for (const Rect& box : sea) {
        // The middle is enough here: the test of the open sea shows that the whole box belongs to
        // the one area filled from that same middle.
        EXPECT_FALSE(filled.Has((box.left + box.right) / 2, (box.top + box.bottom) / 2))
            << "reaches the box at " << box.left << "," << box.top;
      }
    }
  }
}

// Japan's, Italy's and Singapore's names and markers stand at their second
// points in their continent views: those must be coloured with the country.
TEST_F(MapPicturesTest, SecondPointsLieInTheirCountrysFilledArea) {
  struct Case {
    std::uint8_t view;
    std::uint8_t country;
  };
  for (const Case& c : {Case{1, 4}, Case{5, 26}, Case{5, 28}}) {
    // The country's fills are gathered and run together, since the second point may lie in a piece
    // that any one of them reaches.
    std::vector<Point> fills;
    Point second{};
    for (const MapSeed& seed : MapSeeds(c.view)) {
      if (seed.country != c.country) continue;
      if (seed.fills) {
        fills.push_back(seed.at);
      } else {
        second = seed.at;
      }
    }
    // second starts at zero and is set only by a seed that does not fill, so this fails when the
    // country has no such seed in the view.
    ASSERT_GT(second.x, 0) << "country " << int{c.country};
    EXPECT_TRUE(FillFrom(Picture(c.view), fills).Has(second.x, second.y)) << "country " << int{c.country};
  }
}

// Every country's land is reached by one of its fills: no uncoloured pieces.
TEST_F(MapPicturesTest, FillingEveryCountryLeavesNoLandUncoloured) {
  for (const std::uint8_t view : kMapViews) {
    Bitmap copy(Picture(view));
    Canvas& canvas = copy.Canvas();
    canvas.brush = {kMarker, platform::BrushStyle::Solid};
    for (const MapSeed& seed : MapSeeds(view)) {
      if (seed.fills) canvas.FloodFill(seed.at.x, seed.at.y, colours::kBlack);
    }
    std::size_t left = 0;
    for (int y = 0; y < kMapHeight; ++y) {
      // The fills replace the land colour by the marker, so a pixel that still has it belongs to a
      // piece that no seed reached.
      for (int x = 0; x < kMapWidth; ++x) left += canvas.Pixel(x, y) == kCountryLandColour ? 1 : 0;
    }
    EXPECT_EQ(left, 0u) << Name(view);
  }
}

TEST_F(MapPicturesTest, LegendArrowsAndLabelsStandInOpenSeaAwayFromBorders) {
  constexpr int kClearance = 2;
  for (const std::uint8_t view : kMapViews) {
    const std::vector<MapSeed> seeds = MapSeeds(view);
    for (const Rect& box : DrawnOverSea(view)) {
      SCOPED_TRACE(Name(view) + " box " + std::to_string(box.left) + "," + std::to_string(box.top) + "-" +
                   std::to_string(box.right) + "," + std::to_string(box.bottom));
      // Only black stops the fill, so it runs over the continent names already painted in the
      // world picture, and their pixels count as sea.
      const Filled filled = FillFrom(Picture(view), {{(box.left + box.right) / 2, (box.top + box.bottom) / 2}});
      EXPECT_TRUE(filled.touchesEdge) << "not open sea";
      // A box from 100 to 140 is checked from 98 up to 141, as the right side is exclusive. At the
      // picture's edge the margin is cut off.
      const Rect clear = Grown(box, kClearance);
      int blocked = 0;
      for (int y = std::max(clear.top, 0); y < std::min(clear.bottom, kMapHeight); ++y) {
        for (int x = std::max(clear.left, 0); x < std::min(clear.right, kMapWidth); ++x) {
          if (!filled.Has(x, y)) ++blocked;
        }
      }
      EXPECT_EQ(blocked, 0) << "pixels of land or border";
      // The sea must not reach a country's point either: that would mean a gap in its border.
      for (const MapSeed& seed : seeds) EXPECT_FALSE(filled.Has(seed.at.x, seed.at.y)) << int{seed.country};
    }
  }
}

TEST_F(MapPicturesTest, TheWorldViewNamesTheContinentsInTheirLabels) {
  const Canvas& canvas = Picture(kWorldView).Canvas();
  for (const ContinentLabel& label : ContinentLabels()) {
    // The sea is blue: the bright text stands out in every channel.
    int bright = 0;
    for (int y = label.bounds.top; y < label.bounds.bottom; ++y) {
      for (int x = label.bounds.left; x < label.bounds.right; ++x) {
        const Colour c = canvas.Pixel(x, y);
        // Red is the lowest byte and green the next. Blue is left out because the sea is strong in
        // it too: white counts, a sea pixel with little red does not.
        if ((c & 0xFF) > 220 && (c >> 8 & 0xFF) > 220) ++bright;
      }
    }
    EXPECT_GE(bright, 20) << ContinentName(label.continent);
  }
  // Searches whole pictures, not label boxes, so no land, sea or border colour of these views may
  // pass the two limits either.
  for (const std::uint8_t view : {1, 4, 7}) {
    int bright = 0;
    const Canvas& continent = Picture(view).Canvas();
    for (int y = 0; y < kMapHeight; ++y) {
      for (int x = 0; x < kMapWidth; ++x) {
        const Colour c = continent.Pixel(x, y);
        if ((c & 0xFF) > 220 && (c >> 8 & 0xFF) > 220) ++bright;
      }
    }
    EXPECT_EQ(bright, 0) << "the continent views carry no names";
  }
}

TEST_F(MapPicturesTest, AFolderThatCannotBeWrittenIsReportedByName) {
  testing::TempFolder folder;
  const std::string blocker = folder.Write("SLI");  // a file where the folder should go
  try {
    WriteMapPictures(folder.path());
    // FAIL leaves the test when nothing was thrown. An exception of another type passes the catch
    // by and fails the test as well.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("K1.BMP"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vantor::gamefolder
