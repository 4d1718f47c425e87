#include "platform/sys/mail.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace vantor::platform {
namespace {

const char* const kDefaultComposer = "xdg-email";
std::string composer = kDefaultComposer;

// The game keeps its texts one byte a character; the composer is told they
// come as UTF-8.
std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

}  // namespace

void SetMailProgram(std::string program) { composer = program.empty() ? kDefaultComposer : std::move(program); }

StartResult ComposeMail(const MailMessage& mail) {
  // The composer takes empty values and addresses that look like options
  // for faults, so those are left out or refused here.
  if (!mail.To.empty() && mail.To.front() == '-') return {false, "Not a mail address: " + mail.To};
  std::vector<std::string> arguments{"--utf8"};
  if (!mail.To.empty()) arguments.insert(arguments.end(), {"--to", Latin1ToUtf8(mail.To)});
  if (!mail.Subject.empty()) arguments.insert(arguments.end(), {"--subject", Latin1ToUtf8(mail.Subject)});
  if (!mail.Body.empty()) arguments.insert(arguments.end(), {"--body", Latin1ToUtf8(mail.Body)});
  for (const std::string& attachment : mail.Attachments) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(attachment, error)) {
      return {false, "Cannot attach " + attachment + " (no such file)"};
    }
    const std::filesystem::path file = std::filesystem::absolute(attachment, error);
    arguments.insert(arguments.end(), {"--attach", error ? attachment : file.string()});
  }
  return StartProgram(composer, arguments);
}

}  // namespace vantor::platform
