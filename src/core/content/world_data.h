#pragma once
// The fixed content of the world: sub-kinds, countries and region sets,
// kept as tables laid out as the game designers wrote them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace vantor::content {

// A "by level" column: one value for all four levels, or one for each of 0..3.
struct ByLevel {
  std::array<std::int32_t, 4> values{};
  bool single = false;
  constexpr ByLevel(std::int32_t all) : values{all, all, all, all}, single(true) {}  // NOLINT: table cells
  constexpr ByLevel(std::int32_t l0, std::int32_t l1, std::int32_t l2, std::int32_t l3) : values{l0, l1, l2, l3} {}
};

struct SubKindRow {
  std::uint8_t kind;
  std::uint8_t subKind;
  std::string_view name;
  std::int32_t seatsNeeded;
  std::uint8_t strengthKind;  // 0: no strength
  ByLevel strength;
  ByLevel price;
  std::int32_t economyModifier;
  std::uint8_t named;
};

inline constexpr std::array<std::string_view, 11> kKindNames = {
    "", "Secretary", "Fashion", "Business", "Brand", "Business", "Brand", "Production", "Sales", "Technology", ""};

std::span<const SubKindRow> SubKindRows();

struct Point {
  std::int32_t x;
  std::int32_t y;
};

struct CountryRow {
  std::uint8_t number;
  std::string_view ime;
  std::string_view capital;
  std::uint8_t continent;
  std::uint8_t economy;
  std::array<std::uint8_t, 8> neighbours;  // ends at the first 0
  Point continentPoint;
  Point secondPoint;  // (0, 0): none
  Point worldPoint;
  std::uint8_t flag;
};

std::span<const CountryRow> CountryRows();

struct RegionSetRow {
  std::uint8_t code;
  std::span<const std::uint8_t> countries;
};

std::span<const RegionSetRow> RegionSetRows();

}  // namespace vantor::content
