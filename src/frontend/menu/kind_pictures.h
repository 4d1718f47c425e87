#pragma once
// A developer check of the game folder: every catalogue row's picture.

namespace vantor {

// Names, in a plain message each, the catalogue rows whose picture file is
// missing from "\SLI\ROB\".
void CheckKindPictures();

}  // namespace vantor
