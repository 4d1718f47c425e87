#include "platform/sys/start_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/browser.h"
#include "platform/sys/mail.h"
#include "temp_folder.h"

namespace vantor::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vantor::testing::TempFolder;

// A stand-in for the batch file, the browser and the mail composer: it writes
// the arguments it was given, each ended by a NUL, and does nothing else.
class FakeProgram {
 public:
  FakeProgram() {
    program_ = folder_.Write("fake program.sh",
                             "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    ::chmod(program_.c_str(), 0755);
  }
  const std::string& Path() const { return program_; }
  const TempFolder& Folder() const { return folder_; }

  // The arguments of the run, once it has written them.
  std::vector<std::string> Arguments() const {
    const std::string file = program_ + ".args";
    for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(file, std::ios::binary);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> arguments;
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1) {
      arguments.push_back(all.substr(start, end - start));
    }
    return arguments;
  }

 private:
  TempFolder folder_;
  std::string program_;
};

TEST(StartProgramTest, ArgumentsArriveOneByOneAsGiven) {
  FakeProgram fake;
  // What a shell would have split, expanded or run.
  const std::vector<std::string> arguments{"/w800", "a b", "$HOME", "; touch pwned", "*", "'\"", ""};
  const StartResult result = StartProgram(fake.Path(), arguments);
  ASSERT_TRUE(result) << result.Error;
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(fake.Arguments(), arguments);
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(StartProgramTest, AProgramThatCannotStartIsReported) {
  TempFolder folder;
  const std::string missing = folder.str() + "/BIN/AUT/vantor.bat";
  const std::string notExecutable = folder.Write("BIN/AUT/plain.bat", "#!/bin/sh\n");
  for (const std::string& program : {missing, notExecutable, folder.str(), std::string("no-such-program-anywhere")}) {
    const StartResult result = StartProgram(program, {"/w800", "/h600", "/b8"});
    EXPECT_FALSE(result.Started) << program;
    EXPECT_THAT(result.Error, HasSubstr(program));
  }
  EXPECT_FALSE(StartProgram("", {}).Started);
}

TEST(StartProgramTest, ProgramsOnThePathAreFoundByName) { EXPECT_TRUE(StartProgram("true", {}).Started); }

// Takes every start in place of the system and starts nothing.
class RecordingStarter final : public ProgramStarter {
 public:
  StartResult Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back(program);
    started.insert(started.end(), arguments.begin(), arguments.end());
    return {false, "not started"};
  }
  std::vector<std::string> started;
};

TEST(StartProgramTest, AnInstalledStarterTakesEveryStartUntilTheSystemsIsBack) {
  FakeProgram fake;
  RecordingStarter starter;
  InstallProgramStarter(&starter);
  const std::string page = fake.Folder().Write("help/help.htm", "<html></html>");
  EXPECT_EQ(OpenInBrowser(page).Error, "not started");
  EXPECT_EQ(ComposeMail({"scores@vantor.example", "", "", {}}).Error, "not started");
  EXPECT_EQ(StartProgram(fake.Path(), {"/w800"}).Error, "not started");
  InstallProgramStarter(nullptr);

  EXPECT_THAT(starter.started, ElementsAre("xdg-open", page, "xdg-email", "--utf8", "--to", "scores@vantor.example",
                                           fake.Path(), "/w800"));
  EXPECT_FALSE(std::filesystem::exists(fake.Path() + ".args"));
  ASSERT_TRUE(StartProgram(fake.Path(), {"/w800"}));
  EXPECT_THAT(fake.Arguments(), ElementsAre("/w800"));
}

class DesktopProgramTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetBrowserProgram("");
    SetMailProgram("");
  }
  FakeProgram fake;
};

TEST_F(DesktopProgramTest, AHelpPageOpensInTheBrowser) {
  SetBrowserProgram(fake.Path());
  const std::string page = fake.Folder().Write("help/help.htm", "<html></html>");
  ASSERT_TRUE(OpenInBrowser(page));
  EXPECT_THAT(fake.Arguments(), ElementsAre(page));
}

TEST_F(DesktopProgramTest, AMissingPageOrBrowserIsReported) {
  SetBrowserProgram(fake.Path());
  const std::string missing = fake.Folder().str() + "/help/nothing.htm";
  StartResult result = OpenInBrowser(missing);
  EXPECT_FALSE(result.Started);
  EXPECT_THAT(result.Error, HasSubstr(missing));

  SetBrowserProgram(fake.Folder().str() + "/no-browser");
  result = OpenInBrowser(fake.Folder().Write("help/help.htm"));
  EXPECT_FALSE(result.Started);
  EXPECT_THAT(result.Error, HasSubstr("no-browser"));
}

TEST_F(DesktopProgramTest, TheScoreMailGoesToTheComposerFieldByField) {
  SetMailProgram(fake.Path());
  const std::string sk101 = fake.Folder().Write("BIN/BAZ/SK101.OBJ");
  const std::string sk102 = fake.Folder().Write("BIN/BAZ/SK102.OBJ");
  MailMessage mail;
  mail.To = "scores@vantor.example";
  mail.Subject = "Vantor Score Submission";
  mail.Body = " ALL Score Tables included:NICK NAME:Ren\xE9 EMAIL: c1:a & b c2:--body c3:";
  mail.Attachments = {sk101, sk102};
  const StartResult result = ComposeMail(mail);
  ASSERT_TRUE(result) << result.Error;
  EXPECT_THAT(fake.Arguments(),
              ElementsAre("--utf8", "--to", "scores@vantor.example", "--subject", "Vantor Score Submission", "--body",
                          " ALL Score Tables included:NICK NAME:Ren\xC3\xA9 EMAIL: c1:a & b c2:--body c3:", "--attach",
                          sk101, "--attach", sk102));
}

TEST_F(DesktopProgramTest, EmptyFieldsAreLeftOut) {
  SetMailProgram(fake.Path());
  ASSERT_TRUE(ComposeMail({}));
  EXPECT_THAT(fake.Arguments(), ElementsAre("--utf8"));
}

TEST_F(DesktopProgramTest, AMailThatCannotBeComposedIsReportedAndStartsNothing) {
  SetMailProgram(fake.Path());
  const std::string missing = fake.Folder().str() + "/BIN/BAZ/Sk140.obj";
  StartResult result = ComposeMail({"scores@vantor.example", "s", "b", {missing}});
  EXPECT_FALSE(result.Started);
  EXPECT_THAT(result.Error, HasSubstr(missing));
  EXPECT_FALSE(ComposeMail({"--to-someone-else", "s", "b", {}}).Started);
  EXPECT_FALSE(std::filesystem::exists(fake.Path() + ".args"));

  SetMailProgram(fake.Folder().str() + "/no-mail-client");
  result = ComposeMail({"scores@vantor.example", "s", "b", {}});
  EXPECT_FALSE(result.Started);
  EXPECT_THAT(result.Error, HasSubstr("no-mail-client"));
}

}  // namespace
}  // namespace vantor::platform
