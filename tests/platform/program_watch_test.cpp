// Started programs are collected from the event loop as they end, and the
// ones that end in failure are told how.

#include "platform/ui/program_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/browser.h"
#include "platform/sys/start_program.h"
#include "support/child_processes.h"
#include "temp_folder.h"
#include "test_application.h"

namespace vantor::platform {
namespace {

using vantor::testing::ChildProcesses;
using vantor::testing::TempFolder;

class ProgramWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vantor::testing::TestApplication();
    InstallProgramWatch();
  }
  void TearDown() override { SetBrowserProgram(""); }

  std::string Script(const std::string& name, const std::string& body) {
    const std::string path = folder.Write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }

  // Lets the event loop run, and nothing else collect, until none is left.
  static bool EveryChildCollected() {
    QElapsedTimer clock;
    clock.start();
    while (!ChildProcesses().empty()) {
      if (clock.elapsed() > 5000) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }

  TempFolder folder;
};

TEST_F(ProgramWatchTest, EveryProgramIsCollectedAsItEndsAndOnlyFailuresAreTold) {
  struct Case {
    const char* name;
    const char* body;
    const char* told;  // nullptr: it ended well
  };
  const Case cases[] = {
      {"well.sh", "exit 0", nullptr},
      {"status.sh", "exit 3", "status.sh ended with status 3"},
      {"signal.sh", "kill -KILL $$", "signal.sh was ended by signal 9"},
      {"later.sh", "sleep 0.3; exit 1", "later.sh ended with status 1"},
  };
  // Shared: a program the test gave up on may still end after it.
  const auto told = std::make_shared<std::vector<std::string>>();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    const std::string path = Script(c.name, c.body);
    ASSERT_TRUE(StartProgram(path, {}, [told](const std::string& problem) { told->push_back(problem); })) << c.name;
    if (c.told) expected.push_back(folder.str() + "/" + c.told);
  }

  ASSERT_TRUE(EveryChildCollected()) << ChildProcesses().size() << " left, the first in state "
                                     << ChildProcesses().front().state;
  std::sort(told->begin(), told->end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(*told, expected);
}

// xdg-open without a browser behind it starts well and then ends with a status.
TEST_F(ProgramWatchTest, AnOpenerThatFindsNoBrowserIsToldInTheWordsOfAFailureToStart) {
  const std::string page = folder.Write("help/help.htm", "<html></html>");
  SetBrowserProgram(Script("xdg-open", "exit 3"));
  const auto told = std::make_shared<std::vector<std::string>>();
  ASSERT_TRUE(OpenInBrowser(page, [told](const std::string& problem) { told->push_back(problem); }));

  ASSERT_TRUE(EveryChildCollected());
  EXPECT_EQ(*told, std::vector<std::string>{"Cannot open the page " + page + " (" + folder.str() +
                                            "/xdg-open ended with status 3)"});
}

}  // namespace
}  // namespace vantor::platform
