#pragma once
// What the benches that measure the whole program share: other programs
// started with an argument list, this program started again as a fresh
// process (the peak of a process only grows, so each measured run has one
// of its own) with its answer read from its output, the resident memory of a
// process, and a game folder written by the generator.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

namespace vantor::bench {

// Resident memory in kB, from a process's status file (this process's unless named).
struct Resident {
  double peak = 0;  // VmHWM
  double now = 0;   // VmRSS
  double anon = 0;  // RssAnon: the heap and the other private pages
  double file = 0;  // RssFile: the program and its libraries
};

inline Resident ReadResident(const std::string& statusFile = "/proc/self/status") {
  Resident r;
  std::ifstream status(statusFile);
  std::string line;
  while (std::getline(status, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key(line.data(), colon);
    const double kb = std::strtod(line.c_str() + colon + 1, nullptr);
    if (key == "VmHWM") r.peak = kb;
    if (key == "VmRSS") r.now = kb;
    if (key == "RssAnon") r.anon = kb;
    if (key == "RssFile") r.file = kb;
  }
  return r;
}

// What a started program gets beyond its arguments.
struct StartIn {
  std::string folder;                    // its current folder; this program's when empty
  std::vector<std::string> environment;  // NAME=value, each in place of this program's NAME
  bool errorsToo = false;                // its standard error into `out` as well
};

// Starts `arguments` with its output into `out` (or nowhere); answers its id, or -1.
inline pid_t Start(std::vector<std::string> arguments, int out, const StartIn& in = {}) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name(*variable, std::strcspn(*variable, "="));
    bool replaced = false;
    for (const std::string& given : in.environment) replaced = replaced || given.rfind(std::string(name) + "=", 0) == 0;
    if (!replaced) environment.emplace_back(*variable);
  }
  environment.insert(environment.end(), in.environment.begin(), in.environment.end());
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!in.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, in.folder.c_str());
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    if (in.errorsToo) posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

inline bool EndedWell(pid_t pid) {
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs this program again with `arguments`; answers what it printed after
// `tag` when it ended well, nothing otherwise.
inline std::optional<std::string> RunAgain(std::vector<std::string> arguments, std::string_view tag) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  arguments.insert(arguments.begin(), "/proc/self/exe");
  const pid_t child = Start(std::move(arguments), fds[1]);
  close(fds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(got));
  close(fds[0]);
  const bool ended = EndedWell(child);
  const std::size_t at = output.find(tag);
  if (!ended || at == std::string::npos) return std::nullopt;
  return output.substr(at + tag.size());
}

// The generator writes the folder in a process of its own, so that none of
// its memory is counted; the folder goes when the run ends.
class GeneratedFolder {
 public:
  // `tool` is the generator; `name` starts the folder's name in the temporary folder.
  GeneratedFolder(const std::string& tool, const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    if (!EndedWell(Start({tool, path_.string()}, -1))) {
      throw std::runtime_error("the game folder generator failed: " + tool);
    }
  }
  ~GeneratedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  GeneratedFolder(const GeneratedFolder&) = delete;
  GeneratedFolder& operator=(const GeneratedFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vantor::bench
