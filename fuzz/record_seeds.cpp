// Writes the seed corpora of the record loaders, each by the game's own
// writer, into FOLDER/score, FOLDER/name and FOLDER/path: score tables
// empty and with rows in them, name files, and every name of a game file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/content/game_files.h"
#include "core/state/game_state.h"
#include "core/state/mission_record.h"
#include "frontend/character/name_file.h"
#include "frontend/scores/score_table.h"
#include "platform/sys/game_path.h"

namespace {

namespace fs = std::filesystem;

void Text(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace

int main(int argc, char** argv) {
  using namespace vantor;
  if (argc != 2) {
    std::fprintf(stderr, "usage: record_seeds FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  for (const char* kind : {"score", "name", "path", "work/BIN/BAZ"}) fs::create_directories(out / kind);
  GameFolder = (out / "work").string();
  int written = 0;

  // Score tables: a mission's and a campaign's empty one, then rows added.
  WriteEmptyScoreTable(1, 0);
  fs::copy_file(ScoreTablePath(1), out / "score/empty.OBJ");
  WriteEmptyScoreTable(2, MissionGoal::kCampaign);
  fs::copy_file(ScoreTablePath(2), out / "score/campaign-empty.OBJ");
  LoadScoreTable(2);
  const char* names[] = {"Alex Marlow", "A name much too long for any row", ""};
  for (int i = 0; i < 12; ++i) {
    GameStatus.PlayerName = names[i % 3];
    GameStatus.CompanyName = names[(i + 1) % 3];
    GameStatus.MissionScore = (i * 7919) % 5000 - 1000;
    GameStatus.GameClock.Day = static_cast<std::uint16_t>(i * 3);
    GameStatus.GameClock.Hour = static_cast<std::uint8_t>(i % 24);
    GameStatus.CampaignProgress.CampaignRow = static_cast<std::uint16_t>(i % 2);
    GameStatus.CampaignProgress.CampaignLevels[i % 50 + 1].Medal = 1;
    InsertScore(2);
    if (i % 4 == 3) fs::copy_file(ScoreTablePath(2), out / ("score/rows-" + std::to_string(i) + ".OBJ"));
  }
  written += 5;

  // Name files: the developer's, empty names and names cut to length.
  const std::string namePath = platform::ResolveGamePath(GameFolder, kNameFilePath);
  const std::pair<const char*, const char*> pairs[] = {
      {kDefaultPlayerName.data(), kDefaultCompanyName.data()}, {"", ""}, {names[1], "X"}};
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    if (WriteNameFile(pairs[i].first, pairs[i].second)) return 1;
    fs::copy_file(namePath, out / ("name/name-" + std::to_string(i) + ".OBJ"));
    ++written;
  }

  // Paths: every file the game reads, and the ones it writes.
  int n = 0;
  for (const game_files::GameFile& file : game_files::AllGameFiles()) {
    Text(out / ("path/" + std::to_string(n++)), file.path);
  }
  Text(out / ("path/" + std::to_string(n++)), kNameFilePath);
  Text(out / ("path/" + std::to_string(n++)), "\\BIN\\BAZ\\SK12.OBJ");
  Text(out / ("path/" + std::to_string(n++)), "\\SAVE\\game 1.sav");
  Text(out / ("path/" + std::to_string(n++)), "\\sli\\il\\only_here.bmp");
  written += n;

  fs::remove_all(out / "work");
  std::printf("%d record seeds written to %s\n", written, out.string().c_str());
  return 0;
}
