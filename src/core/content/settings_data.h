#pragma once

namespace vantor {

// Fills the constant part of Settings: level styles, kind colours and labels.
void FillSettings();

}  // namespace vantor
