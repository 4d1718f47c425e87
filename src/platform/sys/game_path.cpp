#include "platform/sys/game_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/sys/file_error.h"

namespace vantor::platform {
namespace {

namespace fs = std::filesystem;

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::vector<std::string_view> SplitComponents(std::string_view relative) {
  std::vector<std::string_view> components;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= relative.size(); ++i) {
    if (i == relative.size() || relative[i] == '\\' || relative[i] == '/') {
      const std::string_view component = relative.substr(start, i - start);
      if (!component.empty() && component != ".") components.push_back(component);  // "." is the folder itself
      start = i + 1;
    }
  }
  return components;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The entries of `folder` other than `name` itself that match it, in byte order.
std::vector<std::string> OtherSpellings(const fs::path& folder, std::string_view name) {
  std::vector<std::string> found;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (entry != name && SameIgnoringCase(entry, name)) found.push_back(std::move(entry));
  }
  std::sort(found.begin(), found.end());
  return found;
}

// One folder on the way down and the component to find in it. Its
// spellings are tried in order: the exact one first, then the others in
// byte order. The folder is listed only when the exact one is not there or
// did not lead to the end, so a path spelt as the folder holds it is found
// without reading any folder.
struct Step {
  Step(fs::path in, std::string component) : folder(std::move(in)), name(std::move(component)) {}

  fs::path folder;
  std::string name;
  bool exactTried = false;
  bool listed = false;
  std::vector<std::string> others;
  std::size_t next = 0;

  std::optional<fs::path> NextSpelling() {
    if (!exactTried) {
      exactTried = true;
      if (Exists(folder / name)) return folder / name;
    }
    if (!listed) {
      listed = true;
      others = OtherSpellings(folder, name);
    }
    if (next < others.size()) return folder / others[next++];
    return std::nullopt;
  }
};

// With two folders that differ in case only, the one holding the rest of the
// path wins: the spellings are tried depth first, on a stack of our own so
// that a path of any length fits. When no spelling leads to the end, the
// first way tried stands, and from the first component that matched nothing
// on, the rest is kept as written.
fs::path Resolve(const fs::path& base, const std::vector<std::string_view>& components) {
  std::vector<Step> steps;
  std::optional<fs::path> firstTried;
  fs::path at = base;
  while (true) {
    const std::size_t depth = steps.size();
    if (depth == components.size()) return at;  // every component named an existing entry
    steps.emplace_back(at, std::string(components[depth]));
    std::optional<fs::path> next = steps.back().NextSpelling();
    if (!next) {
      if (!firstTried) {
        fs::path kept = at;
        for (std::size_t i = depth; i < components.size(); ++i) kept /= std::string(components[i]);
        firstTried = std::move(kept);
      }
      // Back up to the deepest folder with a spelling left to try.
      steps.pop_back();
      while (!steps.empty() && !(next = steps.back().NextSpelling())) steps.pop_back();
      if (steps.empty()) return *firstTried;
    }
    at = std::move(*next);
  }
}

}  // namespace

std::string ResolveGamePath(std::string_view gameFolder, std::string_view relative) {
  const std::vector<std::string_view> components = SplitComponents(relative);
  for (std::string_view component : components) {
    if (component == "..") throw FileError(std::string(relative), "The path leads out of the game folder");
  }
  return Resolve(fs::path(std::string(gameFolder)), components).string();
}

}  // namespace vantor::platform
