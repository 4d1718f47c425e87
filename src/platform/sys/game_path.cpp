#include "platform/sys/game_path.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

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
      if (i > start) components.push_back(relative.substr(start, i - start));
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

struct Resolved {
  fs::path path;
  bool complete = false;  // every component named an existing entry
};

Resolved Resolve(const fs::path& base, std::span<const std::string_view> rest) {
  if (rest.empty()) return {base, true};
  const std::string name(rest.front());
  const auto further = rest.subspan(1);
  if (name == "." || name == "..") return Resolve(base / name, further);

  // The exact spelling first; another one only when it leads further. With
  // two folders that differ in case only, the one holding the rest of the
  // path wins.
  Resolved first;
  bool tried = false;
  if (Exists(base / name)) {
    first = Resolve(base / name, further);
    if (first.complete) return first;
    tried = true;
  }
  for (const std::string& entry : OtherSpellings(base, name)) {
    Resolved candidate = Resolve(base / entry, further);
    if (candidate.complete) return candidate;
    if (!tried) first = std::move(candidate);
    tried = true;
  }
  if (tried) return first;

  fs::path kept = base / name;
  for (std::string_view component : further) kept /= std::string(component);
  return {kept, false};
}

}  // namespace

std::string ResolveGamePath(std::string_view gameFolder, std::string_view relative) {
  const std::vector<std::string_view> components = SplitComponents(relative);
  return Resolve(fs::path(std::string(gameFolder)), components).path.string();
}

}  // namespace vantor::platform
