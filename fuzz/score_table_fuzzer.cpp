// Any file offered as a score table either loads, its ten rows exactly the
// file's first bytes, and then takes a new best score above the first row
// it beats with the rows under it moved down a place, or is refused with every row left empty.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/state/game_state.h"
#include "frontend/scores/score_table.h"
#include "fuzz_input.h"
#include "platform/sys/file_error.h"

namespace {

constexpr const char* kLoader = "score table loader";
constexpr std::uint8_t kTable = 7;

bool RowsEmpty() {
  for (const vantor::ScoreRow& row : vantor::ScoreRows) {
    if (!(row == vantor::ScoreRow{})) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor;
  using fuzz::Fault;
  static const bool ready = [] {
    GameFolder = fuzz::ProcessFolder();
    std::filesystem::create_directories(GameFolder + "/BIN/BAZ");
    return true;
  }();
  (void)ready;
  const std::string path = ScoreTablePath(kTable);
  fuzz::WriteInput(path, data, size);
  const bool whole = size >= ScoreRowSize * ScoreRowCount;
  try {
    LoadScoreTable(kTable);
  } catch (const platform::FileError&) {
    if (whole) Fault(kLoader, "a file of ten whole rows was refused");
    if (!RowsEmpty()) Fault(kLoader, "a refused table left rows behind");
    return 0;
  }
  if (!whole) Fault(kLoader, "a file shorter than ten rows was taken");
  for (int i = 1; i <= ScoreRowCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * ScoreRowSize;
    for (std::size_t b = 0; b < ScoreRowSize; ++b) {
      if (ScoreRows[i].bytes.U8(b) != data[at + b]) Fault(kLoader, "a row differs from the file");
    }
    // What the table shows of a row, whatever its bytes.
    (void)ScoreRows[i].PlayerName();
    (void)ScoreRows[i].CompanyName();
    (void)ScoreRows[i].LevelMark(ScoreLevelMarks);
  }
  // The new score goes in above the first row it beats; the rows under it move down.
  const ScoreRowTable before = ScoreRows;
  GameStatus.MissionScore = INT32_MAX;
  int pos = 0;
  for (int i = ScoreRowCount; i >= 1; --i) {
    if (before[i].Score() < INT32_MAX) pos = i;
  }
  if (InsertScore(kTable) != (pos > 0)) Fault(kLoader, "the best score was put in where it beats no row");
  if (pos == 0) return 0;
  LoadScoreTable(kTable);
  if (ScoreRows[pos].Score() != INT32_MAX) Fault(kLoader, "the new score is not above the first row it beats");
  for (int i = 1; i <= ScoreRowCount; ++i) {
    if (i != pos && !(ScoreRows[i] == before[i < pos ? i : i - 1])) Fault(kLoader, "a row was not kept whole");
  }
  return 0;
}
