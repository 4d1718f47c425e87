#include "core/rules/money.h"

#include <cstdlib>
#include <string>

namespace vantor {

ShortString<14> FF_FORMAT_MONEY(std::int32_t value) {
  // The separator is always ",", whatever the desktop's locale says.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  if (value < 0) text.insert(text.begin(), '-');
  return text + "$";
}

}  // namespace vantor
