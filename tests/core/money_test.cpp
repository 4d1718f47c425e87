#include "core/rules/money.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <locale>
#include <sstream>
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

// A desktop that groups thousands with "." and writes "," for the decimal
// point, installed as the program's locale whatever locales the machine has.
class GermanStyleNumbers : public std::numpunct<char> {
 protected:
  char do_thousands_sep() const override { return '.'; }
  char do_decimal_point() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

class GermanStyleLocale {
 public:
  GermanStyleLocale()
      : beforeC_(std::setlocale(LC_ALL, nullptr)),
        before_(std::locale::global(std::locale(std::locale::classic(), new GermanStyleNumbers))) {
    // The C library's own numbers too, as far as the machine has a locale for them.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "C.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) break;
    }
  }
  ~GermanStyleLocale() {
    std::locale::global(before_);
    std::setlocale(LC_ALL, beforeC_.c_str());
  }
  GermanStyleLocale(const GermanStyleLocale&) = delete;
  GermanStyleLocale& operator=(const GermanStyleLocale&) = delete;

 private:
  std::string beforeC_;
  std::locale before_;
};

TEST(FormatMoneyTest, SeparatorDoesNotFollowTheLocale) {
  const GermanStyleLocale german;
  std::ostringstream localised;
  localised << 1234567;
  ASSERT_EQ(localised.str(), "1.234.567");  // the locale is in force for anything that follows it
  EXPECT_EQ(FF_FORMAT_MONEY(1234567).str(), "1,234,567$");
  EXPECT_EQ(FF_FORMAT_MONEY(-1000).str(), "-1,000$");
}

}  // namespace
}  // namespace vantor
