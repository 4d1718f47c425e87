// Any file offered as the name file either gives two names of at most 18
// characters, which write back and read again as the same names, or is
// refused with a message and no names.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/state/game_state.h"
#include "frontend/character/name_file.h"
#include "fuzz_input.h"
#include "platform/sys/game_path.h"

namespace {
constexpr const char* kLoader = "name file loader";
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
  fuzz::WriteInput(platform::ResolveGamePath(GameFolder, kNameFilePath), data, size);
  const NameFileRead read = ReadNameFile();
  const bool whole = size >= 2 * kNameRecordSize;
  if (read.Error) {
    if (whole) Fault(kLoader, "a file of two whole records was refused");
    if (!(read.Names == NameFileContent{})) Fault(kLoader, "a refused file gave names");
    if (read.Error->empty()) Fault(kLoader, "a refused file gave no message");
    return 0;
  }
  if (!whole) Fault(kLoader, "a file shorter than two records was taken");
  if (read.Names.PlayerName.size() > kNameLength || read.Names.CompanyName.size() > kNameLength) {
    Fault(kLoader, "a name longer than 18 characters");
  }
  if (WriteNameFile(read.Names.PlayerName, read.Names.CompanyName)) Fault(kLoader, "the names could not be written");
  const NameFileRead again = ReadNameFile();
  if (again.Error || !(again.Names == read.Names)) Fault(kLoader, "names written back read differently");
  return 0;
}
