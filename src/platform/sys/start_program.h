#pragma once
// Starting another program: the screen-mode batch file, the browser for the
// help pages, the mail composer for the score mail. Arguments always go to
// the program one by one, never through a shell, so a name with blanks,
// quotes or semicolons arrives as it was given.

#include <string>
#include <vector>

namespace vantor::platform {

struct StartResult {
  bool Started = false;
  std::string Error;  // why the program did not start; empty when it did

  explicit operator bool() const { return Started; }
};

// Starts `program` with `arguments` and returns at once, without waiting for
// it to end. A program named without a '/' is looked up on PATH; a path is
// run as it stands, so a script must be executable and say its interpreter.
StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments);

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
