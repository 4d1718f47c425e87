#pragma once
// A program run as the player runs it, in a process of its own: an
// environment of the test's choosing, a working folder, what it says on
// stderr kept in a file, and signals sent to it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/temp_folder.h"

extern char** environ;

namespace vantor::testing {

struct Launch {
  std::string program;
  std::vector<std::string> arguments;
  // Changes to the test's own environment: a value sets, nullopt removes.
  std::map<std::string, std::optional<std::string>> environment;
  std::string folder;  // the working folder; empty for the test's own
  std::string errors;  // the file that gets stderr
  std::string output;  // the file that gets stdout; empty: it goes nowhere
};

class ChildProgram {
 public:
  explicit ChildProgram(const Launch& launch) : errors_(launch.errors), output_(launch.output) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      const std::size_t equals = text.find('=');
      if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : launch.environment) {
      if (value) {
        variables[name] = *value;
      } else {
        variables.erase(name);
      }
    }
    std::vector<std::string> strings{launch.program};
    strings.insert(strings.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (std::string& s : strings) argv.push_back(s.data());
    for (std::string& s : environment) envp.push_back(s.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!launch.folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
    if (output_.empty()) {
      ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
      ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!errors_.empty()) {
      ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    started_ = ::posix_spawn(&pid_, launch.program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
  }
  ~ChildProgram() {
    if (started_ && !status_) {
      ::kill(pid_, SIGKILL);
      int ignored = 0;
      ::waitpid(pid_, &ignored, 0);
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool Started() const { return started_; }
  pid_t Pid() const { return pid_; }
  void Signal(int signal) const { ::kill(pid_, signal); }

  // The wait status once the program has ended; nullopt if it still runs after `timeoutMs`.
  std::optional<int> WaitForEnd(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (started_ && !status_) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
      } else if (std::chrono::steady_clock::now() > end) {
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    return status_;
  }

  // What it said on stderr, and on stdout, so far.
  std::string Errors() const { return FileText(errors_); }
  std::string Output() const { return FileText(output_); }

 private:
  std::string errors_;
  std::string output_;
  pid_t pid_ = 0;
  bool started_ = false;
  std::optional<int> status_;
};

}  // namespace vantor::testing
