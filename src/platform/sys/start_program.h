#pragma once
// Starting another program: the screen-mode batch file, the browser for the
// help pages, the mail composer for the score mail. Arguments always go to
// the program one by one, never through a shell, so a name with blanks,
// quotes or semicolons arrives as it was given.

#include <functional>
#include <string>
#include <vector>

namespace vantor::platform {

struct StartResult {
  bool Started = false;
  std::string Error;  // why the program did not start; empty when it did

  explicit operator bool() const { return Started; }
};

// Told, once the program has ended, that it ended in failure (a status other
// than 0, or a signal), with a line that says which program and how.
using ProgramFailed = std::function<void(const std::string& problem)>;

// Starts `program` with `arguments` and returns at once, without waiting for
// it to end. A program named without a '/' is looked up on PATH; a path is
// run as it stands, so a script must be executable and say its interpreter.
StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                         ProgramFailed onFailure = {});

// Collects every started program that has ended, without waiting for the
// others, and tells the failures. Answers whether some still run. Each start
// collects too; the desktop layer also calls it from its event loop, so no
// ended program lingers as a zombie.
bool CollectEndedPrograms();

// Told after each start, so that the desktop layer can keep collecting
// until every program has ended; nullptr for none.
using ProgramWatch = void (*)();
void SetProgramWatch(ProgramWatch watch);

// Who starts the programs; tests install one that records and answers from a
// script, so that no program is run.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual StartResult Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Replaces the program start for the whole program; nullptr restores the system's.
void InstallProgramStarter(ProgramStarter* starter);

}  // namespace vantor::platform
