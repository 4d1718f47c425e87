#include "platform/sys/game_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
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

// Every spelling of `name` in `folder` that exists, in the order they are tried:
// the exact one first, then the others in byte order.
std::vector<fs::path> Spellings(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> spellings;
  if (Exists(folder / name)) spellings.push_back(folder / name);
  for (const std::string& entry : OtherSpellings(folder, name)) spellings.push_back(folder / entry);
  return spellings;
}

// One folder on the way down: the spellings of its component still to try.
struct Step {
  std::vector<fs::path> spellings;
  std::size_t next = 0;
};

// With two folders that differ in case only, the one holding the rest of the
// path wins: the spellings are tried depth first, on a stack of our own so
// that a path of any length fits. When no spelling leads to the end, the
// first way tried stands, and from the first component that matched nothing
// on, the rest is kept as written.
fs::path Resolve(const fs::path& base, const std::vector<std::string_view>& components) {
  // The search tries the spelling as written first at every step, so a path
  // that exists as written is its answer: the pictures read at every redraw
  // are found without listing their folders.
  fs::path written = base;
  for (const std::string_view component : components) written /= std::string(component);
  if (Exists(written)) return written;

  std::vector<Step> steps;
  std::optional<fs::path> firstTried;
  fs::path at = base;
  while (true) {
    const std::size_t depth = steps.size();
    if (depth == components.size()) return at;  // every component named an existing entry
    const std::string name(components[depth]);
    std::vector<fs::path> spellings = Spellings(at, name);
    if (spellings.empty()) {
      if (!firstTried) {
        fs::path kept = at;
        for (std::size_t i = depth; i < components.size(); ++i) kept /= std::string(components[i]);
        firstTried = std::move(kept);
      }
      // Back up to the deepest folder with a spelling left to try.
      while (!steps.empty() && steps.back().next == steps.back().spellings.size()) steps.pop_back();
      if (steps.empty()) return *firstTried;
      at = steps.back().spellings[steps.back().next++];
      continue;
    }
    at = spellings.front();
    steps.push_back({std::move(spellings), 1});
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
