#pragma once
// Guard messages and missing pictures met while a screen paints: a screen is
// painted again and again, so each text is shown the first time only.

#include <string_view>

namespace vantor {

// Shows `text` in the plain message dialog unless it was shown before in
// this run of the program.
void ShowOnce(std::string_view text);

// Lets every text be shown again (a fresh start, for the tests).
void ForgetShownMessages();

}  // namespace vantor
