/*
 * Checks that a page is a regular file, then hands its absolute path to the opener program, whose
 * name is kept here and shared by all calls.
 */
#include "platform/sys/browser.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace vantor::platform {
namespace {

const char* const kDefaultBrowser = "xdg-open";
std::string browser = kDefaultBrowser;

}  // namespace

void SetBrowserProgram(std::string program) { browser = program.empty() ? kDefaultBrowser : std::move(program); }

StartResult OpenInBrowser(const std::string& path, ProgramFailed onFailure) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {false, "Cannot open the page " + path + " (no such file)"};
  // An absolute path can never be taken for an option of the opener.
  const std::filesystem::path page = std::filesystem::absolute(path, error);
  // If the path cannot be made absolute, it is passed on as given.
  const std::string shown = error ? path : page.string();
  ProgramFailed told;
  if (onFailure) {
    // The wrapper holds its own copy of the path and the callback, since it may run after this
    // function has returned.
    told = [shown, onFailure = std::move(onFailure)](const std::string& problem) {
      onFailure("Cannot open the page " + shown + " (" + problem + ")");
    };
  }
  return StartProgram(browser, {shown}, std::move(told));
}

}  // namespace vantor::platform
