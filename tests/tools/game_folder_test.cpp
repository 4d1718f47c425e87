// The generated game folder: every file of the table is there, loads with the
// game's own loaders and has the size the screens rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "core/content/catalogue.h"
#include "core/content/game_files.h"
#include "core/content/settings_data.h"
#include "core/content/world_tables.h"
#include "core/state/game_state.h"
#include "generated_folder.h"
#include "platform/test_application.h"
#include "platform/ui/image_list.h"
#include "platform/ui/picture.h"

namespace vantor {
namespace {

namespace gf = game_files;
using gf::FileFormat;
using gf::GameFile;
using gf::Key;
using testing::GeneratedFile;
using testing::GeneratedFolder;
using testing::ReadBytes;

class GeneratedFolderTest : public ::testing::Test {
 protected:
  // Pictures and image lists load with the desktop library running.
  static void SetUpTestSuite() { testing::TestApplication(); }
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

platform::Bitmap LoadAsTheGameDoes(const GameFile& file) {
  const std::string path = GeneratedFile(file.path);
  switch (file.format) {
    case FileFormat::Bmp:
      return platform::LoadBmp(path);
    case FileFormat::Gif:
      return platform::LoadGif(path);
    default:
      return platform::LoadJpeg(path);
  }
}

bool IsPicture(const GameFile& file) {
  return file.format == FileFormat::Bmp || file.format == FileFormat::Jpeg || file.format == FileFormat::Gif;
}

TEST_F(GeneratedFolderTest, EveryPictureOfTheTableLoadsAtItsSize) {
  int pictures = 0;
  for (const GameFile& file : gf::AllGameFiles()) {
    if (!IsPicture(file)) continue;
    SCOPED_TRACE(std::string(file.path));
    const platform::Bitmap bitmap = LoadAsTheGameDoes(file);
    EXPECT_EQ(bitmap.Width(), file.width);
    EXPECT_EQ(bitmap.Height(), file.height);
    ++pictures;
  }
  EXPECT_GT(pictures, 100);
}

TEST_F(GeneratedFolderTest, BitmapsAreUncompressedTwentyFourBit) {
  for (const GameFile& file : gf::AllGameFiles()) {
    if (file.format != FileFormat::Bmp) continue;
    SCOPED_TRACE(std::string(file.path));
    const std::vector<std::uint8_t> bytes = ReadBytes(GeneratedFile(file.path));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(Le(bytes, 28, 2), 24u);
    EXPECT_EQ(Le(bytes, 30, 4), 0u);
  }
}

TEST_F(GeneratedFolderTest, PicturesShownTransparentStartFromTheirKey) {
  for (const GameFile& file : gf::AllGameFiles()) {
    if (file.key == Key::None) continue;
    SCOPED_TRACE(std::string(file.path));
    const platform::Bitmap bitmap = LoadAsTheGameDoes(file);
    const platform::Canvas& c = bitmap.Canvas();
    const Colour corner = c.Pixel(0, c.Height() - 1);
    if (file.key == Key::White) {
      EXPECT_EQ(corner, colours::kWhite);
    }
    if (file.key == Key::Fuchsia) {
      EXPECT_EQ(corner, colours::kFuchsia);
    }
    // Something must show through the key.
    int shown = 0;
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) shown += c.Pixel(x, y) != corner ? 1 : 0;
    }
    EXPECT_GT(shown, c.Width() * c.Height() / 50);
  }
}

TEST_F(GeneratedFolderTest, SheetsCutIntoTheirCellsAndEveryCellIsDrawn) {
  for (const GameFile& file : gf::AllGameFiles()) {
    if (!file.IsSheet()) continue;
    SCOPED_TRACE(std::string(file.path));
    const gf::SheetCells& cells = file.cells;
    EXPECT_EQ(cells.columns * cells.rows, cells.count);
    EXPECT_GE(file.width, (cells.columns - 1) * cells.pitchX + cells.width);
    EXPECT_GE(file.height, (cells.rows - 1) * cells.pitchY + cells.height);
    const platform::Bitmap sheet = LoadAsTheGameDoes(file);
    platform::ImageList list = file.key == Key::None
                                   ? platform::ImageList(cells.width, cells.height)
                                   : platform::ImageList(cells.width, cells.height,
                                                         file.key == Key::White ? colours::kWhite : colours::kFuchsia);
    list.AddCells(sheet, cells.columns, cells.count, cells.pitchX, cells.pitchY);
    ASSERT_EQ(list.Count(), cells.count);
    std::map<std::vector<Colour>, int> distinct;
    for (int i = 0; i < cells.count; ++i) {
      const platform::Bitmap cell = list.GetBitmap(i);
      std::vector<Colour> pixels;
      std::set<Colour> colours;
      for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
          pixels.push_back(cell.Canvas().Pixel(x, y));
          colours.insert(pixels.back());
        }
      }
      EXPECT_GE(colours.size(), 3u) << "cell " << i << " is blank";
      const auto [twin, fresh] = distinct.emplace(pixels, i);
      EXPECT_TRUE(fresh) << "cells " << twin->second << " and " << i << " are the same picture";
    }
  }
}

TEST_F(GeneratedFolderTest, EveryCatalogueRowFindsItsOwnPicture) {
  FillSettings();
  FillKindTable();
  FillCountries(0);
  BuildCatalogue();
  int rows = 0;
  for (int row = 1; row <= RO[0].id; ++row) {
    const CatalogueEntry& entry = RO[row];
    if (entry.id == 0 || entry.PictureCode.empty()) continue;
    const std::string path = gf::CataloguePicturePath(entry.PictureFolder, entry.PictureCode);
    SCOPED_TRACE(path);
    const platform::JpegPicture picture = platform::JpegPicture::Load(GeneratedFile(path));
    EXPECT_EQ(picture.Width(), gf::kCataloguePictureSide);
    EXPECT_EQ(picture.Height(), gf::kCataloguePictureSide);
    ++rows;
  }
  EXPECT_GT(rows, 500);
}

TEST_F(GeneratedFolderTest, PeopleOfDifferentCodesLookDifferent) {
  const std::string a = GeneratedFile(gf::CataloguePicturePath("9r", "fsm01"));
  const std::string b = GeneratedFile(gf::CataloguePicturePath("9r", "fsm02"));
  EXPECT_NE(ReadBytes(a), ReadBytes(b));
}

struct Wave {
  std::uint32_t rate = 0;
  std::uint32_t channels = 0;
  std::uint32_t bits = 0;
  std::vector<std::int16_t> samples;
};

Wave ReadWave(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadBytes(path);
  Wave wave;
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ") {
    return wave;
  }
  wave.channels = Le(b, 22, 2);
  wave.rate = Le(b, 24, 4);
  wave.bits = Le(b, 34, 2);
  const std::uint32_t size = Le(b, 40, 4);
  for (std::size_t at = 44; at + 1 < b.size() && at < 44 + size; at += 2) {
    wave.samples.push_back(static_cast<std::int16_t>(Le(b, at, 2)));
  }
  return wave;
}

TEST_F(GeneratedFolderTest, SoundsAreShortQuietMonoWaves) {
  for (const GameFile& file : gf::AllGameFiles()) {
    if (file.format != FileFormat::Wave) continue;
    SCOPED_TRACE(std::string(file.path));
    const Wave wave = ReadWave(GeneratedFile(file.path));
    EXPECT_EQ(wave.channels, 1u);
    EXPECT_EQ(wave.bits, 16u);
    ASSERT_GT(wave.rate, 0u);
    const double seconds = static_cast<double>(wave.samples.size()) / wave.rate;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, 1.5);
    int peak = 0;
    for (const std::int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    EXPECT_LT(peak, 12000) << "too loud to hear often";
  }
  // The click is a click: over within a few hundredths of a second.
  const Wave click = ReadWave(GeneratedFile(gf::kClickSound.path));
  EXPECT_LT(static_cast<double>(click.samples.size()) / click.rate, 0.05);
}

TEST_F(GeneratedFolderTest, HelpPagesAreHtmlWithSentences) {
  for (const GameFile* file : {&gf::kHelpPage, &gf::kSubmitPage}) {
    SCOPED_TRACE(std::string(file->path));
    const std::vector<std::uint8_t> bytes = ReadBytes(GeneratedFile(file->path));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("<html"), std::string::npos);
    EXPECT_NE(text.find("</html>"), std::string::npos);
    EXPECT_GT(std::count(text.begin(), text.end(), '.'), 8);
  }
}

TEST_F(GeneratedFolderTest, TheScreenModeScriptIsAnExecutableShellScript) {
  const std::string path = GeneratedFile(gf::kScreenModeScript.path);
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], '#');
  EXPECT_EQ(bytes[1], '!');
  const auto perms = std::filesystem::status(path).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms(0755));
}

TEST_F(GeneratedFolderTest, TheFoldersTheGameWritesIntoAreThere) {
  for (std::string_view folder : {gf::kSaveFolder, gf::kRecordFolder}) {
    EXPECT_TRUE(std::filesystem::is_directory(GeneratedFile(folder))) << folder;
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(GeneratedFolderTest, NoFolderHoldsTwoNamesThatDifferOnlyInCase) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedFolder())) {
    if (!entry.is_directory()) continue;
    std::map<std::string, std::string> seen;
    for (const auto& child : std::filesystem::directory_iterator(entry.path())) {
      const std::string name = child.path().filename().string();
      const auto [at, fresh] = seen.emplace(Lower(name), name);
      EXPECT_TRUE(fresh) << entry.path() << " holds " << at->second << " and " << name;
    }
  }
}

TEST_F(GeneratedFolderTest, GeneratingTwiceGivesTheSameBytes) {
  const std::filesystem::path a = GeneratedFolder();
  const std::filesystem::path b = testing::SecondGeneratedFolder();
  std::set<std::filesystem::path> filesA;
  std::set<std::filesystem::path> filesB;
  for (const auto& e : std::filesystem::recursive_directory_iterator(a))
    filesA.insert(std::filesystem::relative(e.path(), a));
  for (const auto& e : std::filesystem::recursive_directory_iterator(b))
    filesB.insert(std::filesystem::relative(e.path(), b));
  ASSERT_EQ(filesA, filesB);
  for (const std::filesystem::path& file : filesA) {
    if (std::filesystem::is_directory(a / file)) continue;
    EXPECT_EQ(ReadBytes(a / file), ReadBytes(b / file)) << file;
  }
}

}  // namespace
}  // namespace vantor
