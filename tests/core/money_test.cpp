#include "core/rules/money.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

namespace vantor {
namespace {

TEST(FormatMoneyTest, GroupsThousandsWithCommasAndCutsAtFourteen) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0$"},
      {7, "7$"},
      {999, "999$"},
      {1000, "1,000$"},
      {-5000, "-5,000$"},
      {1234567, "1,234,567$"},
      {-999999, "-999,999$"},
      {100000000, "100,000,000$"},
      {INT32_MAX, "2,147,483,647$"},  // exactly 14 characters
      {INT32_MIN, "-2,147,483,648"},  // 15 with the "$": the sign keeps its place, the "$" goes
      {-1000000000, "-1,000,000,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FF_FORMAT_MONEY(c.value).str(), c.text) << c.value;
}

TEST(FormatMoneyTest, SeparatorDoesNotFollowTheLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "C.UTF-8")) {
    EXPECT_EQ(FF_FORMAT_MONEY(1234567).str(), "1,234,567$");
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace vantor
