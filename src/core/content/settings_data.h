#pragma once

namespace vantor {

// Fills the constant part of Settings: level styles, kind colours and labels.
void FillSettings();

}  // namespace vantor

namespace vantor {

// The address that receives the players' score tables by mail.
inline constexpr const char* ScoreMailRecipient = "scores@vantor-game.example";

}  // namespace vantor
