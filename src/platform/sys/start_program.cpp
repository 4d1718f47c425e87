#include "platform/sys/start_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace vantor::platform {
namespace {

// Programs we started and have not yet seen end.
struct Child {
  pid_t pid = 0;
  std::string program;
  ProgramFailed onFailure;
};
std::vector<Child> children;
ProgramWatch watch = nullptr;

std::string HowItEnded(const std::string& program, int status) {
  if (WIFSIGNALED(status)) return program + " was ended by signal " + std::to_string(WTERMSIG(status));
  return program + " ended with status " + std::to_string(WEXITSTATUS(status));
}

class SpawnAttributes {
 public:
  SpawnAttributes() {
    ok_ = ::posix_spawnattr_init(&attributes_) == 0;
    if (!ok_) return;
    // The program starts with no signal blocked or ignored, whatever the
    // game's threads did, and in a session of its own, so it outlives the game.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    ok_ = ::posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
          ::posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
          ::posix_spawnattr_setflags(&attributes_,
                                     POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID) == 0;
  }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  bool ok() const { return ok_; }
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
  bool ok_ = false;
};

}  // namespace

bool CollectEndedPrograms() {
  // The failures are told once the list is settled: telling one may show a
  // message, whose event loop may start or collect programs in turn.
  std::vector<std::pair<ProgramFailed, std::string>> failures;
  std::erase_if(children, [&](const Child& child) {
    int status = 0;
    const pid_t result = ::waitpid(child.pid, &status, WNOHANG);
    if (result == 0 || (result < 0 && errno == EINTR)) return false;
    const bool failed = result == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (failed && child.onFailure) failures.emplace_back(child.onFailure, HowItEnded(child.program, status));
    return true;  // ended, or no longer ours to wait for
  });
  for (const auto& [tell, problem] : failures) tell(problem);
  return !children.empty();
}

void SetProgramWatch(ProgramWatch newWatch) { watch = newWatch; }

namespace {

StartResult SpawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                         ProgramFailed onFailure) {
  CollectEndedPrograms();
  if (program.empty()) return {false, "Cannot start a program without a name"};

  std::vector<std::string> strings;
  strings.reserve(arguments.size() + 1);
  strings.push_back(program);
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(strings.size() + 1);
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  SpawnAttributes attributes;
  if (!attributes.ok()) return {false, "Cannot start " + program + " (cannot prepare the new process)"};
  pid_t pid = 0;
  // posix_spawnp reports a program that cannot be run (missing, not
  // executable) as its result, before it returns.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, attributes.get(), argv.data(), environ);
  if (error != 0) return {false, "Cannot start " + program + " (" + std::strerror(error) + ")"};
  children.push_back({pid, program, std::move(onFailure)});
  if (watch) watch();
  return {true, {}};
}

class SystemStarter final : public ProgramStarter {
 public:
  StartResult Start(const std::string& program, const std::vector<std::string>& arguments) override {
    return SpawnProgram(program, arguments, {});
  }
};

SystemStarter systemStarter;
ProgramStarter* starter = &systemStarter;

}  // namespace

StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                         ProgramFailed onFailure) {
  // A starter of the tests runs nothing, so nothing of it can fail later.
  if (starter != &systemStarter) return starter->Start(program, arguments);
  return SpawnProgram(program, arguments, std::move(onFailure));
}

void InstallProgramStarter(ProgramStarter* newStarter) { starter = newStarter ? newStarter : &systemStarter; }

}  // namespace vantor::platform
