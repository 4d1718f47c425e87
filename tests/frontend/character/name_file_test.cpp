// NAME.OBJ byte by byte: two 19-byte records, a length byte and 18
// characters each; a first run without the file, short, over-long and
// damaged files, and a folder that cannot be written.

#include "frontend/character/name_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "platform/temp_folder.h"

namespace vantor {
namespace {

using Bytes = std::vector<unsigned char>;

// Each test gets its own temporary folder, and the global GameFolder is pointed at it, because
// WriteNameFile and ReadNameFile take no path. Save, Load and NameRecord work on raw bytes, so the
// writer is checked against hand-built records and the reader against hand-built files, never one
// against the other.
class NameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFolder = folder.str();
    // Only the folder is made, not NAME.OBJ, so each test begins in the state of a first run.
    std::filesystem::create_directories(folder.str() + "/BIN/BAZ");
  }
  std::string Path() const { return folder.str() + "/BIN/BAZ/NAME.OBJ"; }
  void Save(const Bytes& bytes) const {
    // Opening truncates the old file, so a test can save several sizes in turn. Saving no bytes
    // still leaves an empty file, which is not the same case as no file.
    std::ofstream out(Path(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Load() const {
    std::ifstream in(Path(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // One record: the length byte, the text, then `filler` up to 19 bytes.
  static Bytes NameRecord(unsigned char length, const std::string& text, unsigned char filler = 0) {
    // The braces make a vector of one element, not of `length` elements. The length is not taken
    // from the text, so a test can write a length byte that disagrees with it.
    Bytes record{length};
    record.insert(record.end(), text.begin(), text.end());
    // NameRecord(3, "Ana") becomes 1 + 3 + 15 filler bytes; a text longer than 18 characters would
    // be cut here.
    record.resize(19, filler);
    return record;
  }
  static Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  testing::TempFolder folder;
};

TEST_F(NameFileTest, AWrittenFileIsTwoRecordsOfNineteenBytesPlayerFirst) {
  // The result is an optional error text, so false means that the write succeeded.
  ASSERT_FALSE(WriteNameFile("Ana", "Moda House"));
  EXPECT_EQ(Load(), Join(NameRecord(3, "Ana"), NameRecord(10, "Moda House")));
}

TEST_F(NameFileTest, NamesAreCutToEighteenAndEmptyNamesAreZeroLength) {
  ASSERT_FALSE(WriteNameFile("ABCDEFGHIJKLMNOPQRSTU", ""));
  EXPECT_EQ(Load(), Join(NameRecord(18, "ABCDEFGHIJKLMNOPQR"), NameRecord(0, "")));
}

TEST_F(NameFileTest, TheDefaultFileHoldsTheDefaultNames) {
  ASSERT_FALSE(WriteDefaultNameFile());
  EXPECT_EQ(Load(), Join(NameRecord(11, "Alex Marlow"), NameRecord(14, "Marlow Couture")));
}

TEST_F(NameFileTest, AHandMadeFileReadsBothNamesWhateverFollowsTheText) {
  Save(Join(NameRecord(4, "Mila", 'x'), NameRecord(7, "Atelier", 0xFF)));
  const NameFileRead read = ReadNameFile();
  EXPECT_FALSE(read.Error);
  EXPECT_EQ(read.Names, (NameFileContent{"Mila", "Atelier"}));
}

TEST_F(NameFileTest, AFirstRunWithoutTheFileGivesEmptyNamesAndNoError) {
  const NameFileRead read = ReadNameFile();
  EXPECT_FALSE(read.Error);
  EXPECT_EQ(read.Names, NameFileContent{});
  EXPECT_FALSE(std::filesystem::exists(Path()));  // reading creates nothing
}

TEST_F(NameFileTest, ShortFilesAreAnErrorAndGiveNoNames) {
  const Bytes whole = Join(NameRecord(4, "Mila"), NameRecord(7, "Atelier"));
  // 19 bytes hold a whole player record and 37 lack just one byte of the two records; even then
  // the complete first name must not be returned.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{19}, std::size_t{37}}) {
    SCOPED_TRACE(size);
    Save(Bytes(whole.begin(), whole.begin() + static_cast<long>(size)));
    const NameFileRead read = ReadNameFile();
    ASSERT_TRUE(read.Error);
    EXPECT_NE(read.Error->find("NAME.OBJ"), std::string::npos);
    EXPECT_EQ(read.Names, NameFileContent{});
  }
}

TEST_F(NameFileTest, AnOverLongFileReadsItsFirstTwoRecords) {
  Save(Join(Join(NameRecord(4, "Mila"), NameRecord(7, "Atelier")), NameRecord(5, "Extra")));
  const NameFileRead read = ReadNameFile();
  EXPECT_FALSE(read.Error);
  EXPECT_EQ(read.Names, (NameFileContent{"Mila", "Atelier"}));
}

TEST_F(NameFileTest, LengthBytesAboveEighteenAreClamped) {
  // 200 is far over the limit and 19 only one past it; taken literally, either would read beyond
  // its own record.
  Save(Join(NameRecord(200, "ABCDEFGHIJKLMNOPQR"), NameRecord(19, "abcdefghijklmnopqr")));
  const NameFileRead read = ReadNameFile();
  EXPECT_FALSE(read.Error);
  EXPECT_EQ(read.Names, (NameFileContent{"ABCDEFGHIJKLMNOPQR", "abcdefghijklmnopqr"}));
}

TEST_F(NameFileTest, AFolderThatCannotBeWrittenIsToldByName) {
  std::filesystem::remove_all(folder.str() + "/BIN");
  // With a plain file named BIN, no BIN/BAZ can exist below it. The temporary stream closes at the
  // end of this statement, before the write is tried.
  std::ofstream(folder.str() + "/BIN") << "a file where the folder should be";
  const std::optional<std::string> error = WriteNameFile("Ana", "Moda");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("NAME.OBJ"), std::string::npos);
}

}  // namespace
}  // namespace vantor
