#pragma once
// The processes this test program started that the system still lists as
// its children: running, or ended and not yet collected (zombies).

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vantor::testing {

struct ChildProcess {
  int pid = 0;
  char state = '?';  // 'Z' once ended and not collected
};

inline std::vector<ChildProcess> ChildProcesses() {
  std::vector<ChildProcess> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process may end and vanish while it is read: it is no child then.
    std::string stat;
    try {
      std::ifstream in(entry.path() / "stat");
      stat.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
      continue;
    }
    // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 > stat.size()) continue;
    const char state = stat[close + 2];
    const int parent = std::atoi(stat.c_str() + close + 4);
    if (parent == ::getpid()) children.push_back({std::stoi(name), state});
  }
  return children;
}

}  // namespace vantor::testing
