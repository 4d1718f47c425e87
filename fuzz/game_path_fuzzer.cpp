// Any relative name given to the path resolver, over a folder holding every
// file of the game and a folder spelt twice, either is refused because it
// climbs out with "..", or names a path inside the game folder whose
// components are the name's own, each spelt as on disk or as written.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/game_files.h"
#include "fuzz_input.h"
#include "platform/sys/file_error.h"
#include "platform/sys/game_path.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kLoader = "path resolver";

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

std::vector<std::string> Components(std::string_view name, bool onlyBackslash) {
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const bool end = i == name.size() || name[i] == '\\' || (!onlyBackslash && name[i] == '/');
    if (!end) {
      part += name[i];
      continue;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return parts;
}

// The game's files as empty files, with "\SLI\IL" also spelt "\SLI\il"
// holding one file of its own, so the resolver has to choose.
const std::string& GameFolder() {
  static const std::string folder = [] {
    const std::string made = vantor::fuzz::ProcessFolder() + "/game";
    for (const vantor::game_files::GameFile& file : vantor::game_files::AllGameFiles()) {
      fs::path at(made);
      for (const std::string& part : Components(file.path, true)) at /= part;
      fs::create_directories(at.parent_path());
      std::ofstream{at};
    }
    fs::create_directories(made + "/SLI/il");
    std::ofstream{made + "/SLI/il/only_here.bmp"};
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantor::fuzz::Fault;
  const std::string& folder = GameFolder();
  const std::string_view relative(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> wanted = Components(relative, false);
  bool climbs = false;
  for (const std::string& part : wanted) climbs = climbs || part == "..";
  std::string resolved;
  try {
    resolved = vantor::platform::ResolveGamePath(folder, relative);
  } catch (const vantor::platform::FileError&) {
    if (!climbs) Fault(kLoader, "a name inside the folder was refused");
    return 0;
  }
  if (climbs) Fault(kLoader, "a name with \"..\" was resolved");
  if (resolved.compare(0, folder.size(), folder) != 0) Fault(kLoader, "the path is not in the game folder");
  const std::string rest = resolved.substr(folder.size());
  const std::vector<std::string> got = Components(rest, false);
  if (got.size() != wanted.size()) Fault(kLoader, "the path has other components than the name");
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!SameIgnoringCase(got[i], wanted[i])) Fault(kLoader, "a component is not the name's own");
  }
  return 0;
}
