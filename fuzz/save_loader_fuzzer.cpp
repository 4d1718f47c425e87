// Any file offered to the loader either loads, and then saves back to the
// same bytes and gives a market for its city, or is refused with the game
// exactly as it was. Anything else (a crash, a sanitizer report, an escaping
// exception) is a fault.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/save/save_file.h"
#include "core/save/save_game.h"
#include "core/state/game_state.h"
#include "fuzz_world.h"
#include "operations/market/market.h"
#include "platform/sys/file_error.h"
#include "platform/sys/plain_message.h"

namespace {

void Quiet(std::string_view) {}

const std::string& InputPath() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder ? folder : "/tmp") + "/vantor-fuzz-" + std::to_string(::getpid()) + ".sav";
  }();
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "save loader fault: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor;
  fuzz::BuildWorldOnce();
  platform::SetPlainMessageSink(Quiet);
  const std::string& path = InputPath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool loaded = true;
  try {
    ReadSaveFile(path);
  } catch (const platform::FileError&) {
    loaded = false;
  }
  if (!loaded) {
    if (!fuzz::WorldUnchanged()) Fault("a refused file changed the game");
  } else {
    // What the file holds comes back byte for byte, but for the fields a
    // load does not take: so the second save is the measure, not the input.
    const std::string again = path + ".again";
    WriteSaveFile(again);
    const std::string first = ReadAll(again);
    fuzz::RestoreWorld();
    try {
      ReadSaveFile(again);
    } catch (const platform::FileError&) {
      Fault("a saved game was refused");
    }
    WriteSaveFile(again);
    if (ReadAll(again) != first) Fault("saving a loaded game twice gave different bytes");
    BuildCountryMarket(GameStatus.CurrentCountry);
    std::remove(again.c_str());
    fuzz::RestoreWorld();
  }
  std::remove(path.c_str());
  return 0;
}
