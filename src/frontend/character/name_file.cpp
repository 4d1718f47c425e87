#include "frontend/character/name_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/state/game_state.h"
#include "platform/sys/game_path.h"
#include "platform/sys/record_file.h"

namespace vantor {
namespace {

constexpr std::size_t kPlayerRecord = 0;
constexpr std::size_t kCompanyRecord = 1;

platform::Record NameRecord(std::string_view text) {
  platform::Record record(kNameRecordSize);
  record.SetText(0, kNameLength, text.substr(0, kNameLength));
  return record;
}

}  // namespace

NameFileRead ReadNameFile() {
  NameFileRead result;
  try {
    const std::string path = platform::ResolveGamePath(GameFolder, kNameFilePath);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return result;  // a first run: no names yet
    const std::vector<platform::Record> records = platform::ReadRecords(path, kNameRecordSize, 2);
    // A damaged length byte above 18 reads as the 18 characters there are.
    result.Names.PlayerName = records[kPlayerRecord].Text(0, kNameLength);
    result.Names.CompanyName = records[kCompanyRecord].Text(0, kNameLength);
  } catch (const platform::FileError& error) {
    result.Names = {};
    result.Error = error.what();
  }
  return result;
}

std::optional<std::string> WriteNameFile(std::string_view playerName, std::string_view companyName) {
  try {
    const std::string path = platform::ResolveGamePath(GameFolder, kNameFilePath);
    platform::WriteRecords(path, kNameRecordSize, {NameRecord(playerName), NameRecord(companyName)});
  } catch (const platform::FileError& error) {
    return error.what();
  }
  return std::nullopt;
}

std::optional<std::string> WriteDefaultNameFile() { return WriteNameFile(kDefaultPlayerName, kDefaultCompanyName); }

}  // namespace vantor
