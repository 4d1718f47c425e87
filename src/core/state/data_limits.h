#pragma once
// The game's typed constants and the short words that messages splice in.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/state/table.h"

namespace vantor {

inline constexpr std::uint8_t CountryNameSelector = 2;  // 1 the country name, 2 the capital
inline constexpr std::uint8_t JetLoadLabel = 2;         // 1 "Cargo:", 2 "Seats:"
inline constexpr std::uint8_t XpPerLevel = 10;
inline constexpr std::uint8_t MoPRCapacity = 239;
inline constexpr std::uint8_t GroupCount = 20;
inline constexpr std::uint8_t ShowGroupNumbers = 1;
inline constexpr std::string_view CrLf = "\r\n";
inline std::uint8_t PlayerCharacterCount = 10;  // rewritten by the catalogue build
inline constexpr std::uint8_t MissionRecordCount = 50;
inline constexpr std::uint8_t BaseSlotsPerCountry = 3;
inline constexpr std::uint8_t StaffPerCountry = 6;
inline constexpr std::array<std::uint8_t, 3> ObjectKinds = {6, 7, 8};
inline constexpr Table<std::uint8_t, 1, 3> PortraitSizes = [] {
  Table<std::uint8_t, 1, 3> sizes;
  sizes[1] = 15;
  sizes[2] = 27;
  sizes[3] = 52;
  return sizes;
}();
inline constexpr std::uint8_t CardSize = 74;
inline constexpr std::uint8_t CardTextHeight = 30;
inline constexpr std::uint8_t IconCellSize = 42;

constexpr bool IsObjectKind(int kind) { return kind >= 6 && kind <= 8; }

namespace VocabularyWords {
inline constexpr std::string_view Company = "Company";
inline constexpr std::string_view COMPANY = "COMPANY";
inline constexpr std::string_view FASHION = "FASHION";
inline constexpr std::string_view Object = "Object";
inline constexpr std::string_view object = "object";
inline constexpr std::string_view OBJECT = "OBJECT";
inline constexpr std::string_view seats = "seats";
inline constexpr std::string_view Employees = "Employees";
inline constexpr std::string_view EMPLOYEES = "EMPLOYEES";
inline constexpr std::string_view Employee = "Employee";
inline constexpr std::string_view employees = "employees";
inline constexpr std::string_view green = "green";
inline constexpr std::string_view city = "city";
inline constexpr std::string_view CITY = "CITY";
inline constexpr std::string_view cities = "cities";
}  // namespace VocabularyWords

// The names of the three deadlines.
inline constexpr std::array<std::string_view, 4> ResultWords = {"", "Major Victory", "Victory", "Draw"};

}  // namespace vantor
