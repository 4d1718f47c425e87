#pragma once
// The name file NAME.OBJ keeps the last player and company names entered from
// one run to the next: two 19-byte records, a length byte and 18 characters
// each, the player's name first.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

inline constexpr std::string_view kNameFilePath = "\\BIN\\BAZ\\NAME.OBJ";
inline constexpr std::size_t kNameRecordSize = 19;
inline constexpr std::size_t kNameLength = 18;

// The names the developer's default file holds.
inline constexpr std::string_view kDefaultPlayerName = "Alex Marlow";
inline constexpr std::string_view kDefaultCompanyName = "Marlow Couture";

struct NameFileContent {
  std::string PlayerName;
  std::string CompanyName;
  friend bool operator==(const NameFileContent&, const NameFileContent&) = default;
};

struct NameFileRead {
  NameFileContent Names;             // empty names when there is no file yet
  std::optional<std::string> Error;  // a file too short or unreadable; Names are empty then
};

// Reads the two names under GameFolder. A first run has no file: both names
// are empty and nothing is wrong. Bytes past the two records are not read.
NameFileRead ReadNameFile();

// Replaces the file with the names cut to 18 characters; the error's text
// when it could not be written (the old file then stays as it was).
std::optional<std::string> WriteNameFile(std::string_view playerName, std::string_view companyName);
std::optional<std::string> WriteDefaultNameFile();

}  // namespace vantor
