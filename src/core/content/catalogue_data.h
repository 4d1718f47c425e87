#pragma once
// The catalogue's content: who and what exists in the game world, kept in
// tables laid out as the designers wrote them, block by block.

#include <cstdint>
#include <span>
#include <string_view>

namespace vantor::content {

// Rows 1..10: the characters a player can choose. Their strengths are their own.
struct PlayerCharacterRow {
  std::uint16_t row;
  std::uint8_t kind;
  std::uint8_t subKind;
  std::uint8_t zv;
  std::uint16_t fashion;   // strength 2
  std::uint16_t brand;     // strength 4
  std::uint16_t business;  // strength 5
  std::string_view pictureCode;
  std::string_view pictureFolder;
};

// A named person: the name and the picture of one row of a person block.
struct PersonRow {
  std::string_view name;
  std::string_view pictureCode;
};

// A block of individual persons of one sub-kind. `levels` holds the ZV of
// each row in order, one digit a row; `withdrawn` rows are the competition's.
struct PersonBlockRow {
  std::uint8_t kind;
  std::uint8_t subKind;
  std::uint16_t firstRow;
  std::uint16_t lastRow;
  std::string_view levels;
  std::uint16_t firstWithdrawn;
  std::uint16_t lastWithdrawn;
  std::string_view pictureFolder;
  std::span<const PersonRow> (*persons)();  // one a row, firstRow..lastRow
};

// The single persons that differ from their block.
inline constexpr std::uint16_t kGenericCelebrityRow = 214;  // Mobility 2
inline constexpr std::uint16_t kTravellingModelRow = 133;   // a model with her own crew
inline constexpr std::int32_t kTravellingModelSeats = 220;
inline constexpr std::uint16_t kTravellingModelSecretary = 3;  // strength 1
inline constexpr std::uint16_t kEuropeanCelebrityRows[] = {217, 218};
inline constexpr std::uint8_t kEuropeanCelebrityLocation = 201;

// Generic staff and the competition's prizes, juries, critics and public.
struct GenericRow {
  std::uint16_t row;
  std::uint8_t kind;
  std::uint8_t subKind;
  std::string_view name;
  std::uint8_t zv;
  std::uint8_t state;
  std::string_view pictureCode;
  std::string_view pictureFolder;
};

inline constexpr std::uint16_t kFirstJetRow = 247;
inline constexpr std::uint16_t kLastJetRow = 263;
inline constexpr std::string_view kJetFolder = "95";

struct JetRow {
  std::uint16_t row;
  std::uint8_t seats;
  std::uint16_t speed;  // mph
  std::string_view name;
  std::string_view pictureCode;
};

// One block of company objects: one row per country, in this order of blocks.
struct ObjectBlockRow {
  std::uint8_t block;
  std::uint8_t kind;
  std::uint8_t subKind;
  std::string_view name;
  std::string_view pictureCode;
  std::string_view pictureFolder;
};

inline constexpr std::uint16_t kPlayerCharacters = 10;
inline constexpr std::uint16_t kFirstHireable = 41;
inline constexpr std::uint16_t kFirstObjectRow = 264;

std::span<const PlayerCharacterRow> PlayerCharacterRows();
std::span<const PersonBlockRow> PersonBlockRows();
std::span<const GenericRow> GenericRows();
std::span<const JetRow> JetRows();
std::span<const ObjectBlockRow> ObjectBlockRows();

// The named persons of each block, in row order.
std::span<const PersonRow> DirectorPersons();
std::span<const PersonRow> DeputyPersons();
std::span<const PersonRow> SuperModelPersons();
std::span<const PersonRow> ModelPersons();
std::span<const PersonRow> DesignerPersons();
std::span<const PersonRow> CelebrityPersons();

}  // namespace vantor::content
