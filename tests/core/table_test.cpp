#include "core/state/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "core/state/owned_item.h"

namespace vantor {
namespace {

using ::testing::HasSubstr;

// What the access raised, or "nothing raised".
template <typename Access>
std::string OutOfRangeMessage(Access access) {
  try {
    access();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "nothing raised";
}

TEST(TableTest, AnIndexOutsideTheTableRaisesAndWritesNothing) {
  const long long outside[] = {0, 6, -1, 1000, LLONG_MIN, LLONG_MAX};
  for (const long long index : outside) {
    OwnedItem item;
    item.CatalogueId = 7;
    item.Strength.Fill(3);
    item.Kind = 2;
    item.Experience = 11;
    const OwnedItem before = item;
    EXPECT_EQ(OutOfRangeMessage([&] { item.Strength[index] = 99; }),
              "Table index " + std::to_string(index) + " is outside 1..5");
    EXPECT_EQ(item, before) << index;
    const OwnedItem& shown = item;
    EXPECT_THAT(OutOfRangeMessage([&] { (void)shown.Strength[index]; }), HasSubstr("outside 1..5")) << index;
  }
}

}  // namespace
}  // namespace vantor
