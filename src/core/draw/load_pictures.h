#pragma once
// Loading the pictures that every screen shares, once at start. Kept apart
// from the pictures themselves so the start-up of the rules needs no
// desktop header.

#include <string>
#include <vector>

namespace vantor {

// Creates the card and portrait targets and the buffers, and cuts the image
// lists from their sheets. A sheet or picture that cannot be read leaves its
// list or bitmap empty and is named in SharedPictureProblems.
void LoadSharedPictures();

// What the last LoadSharedPictures could not read, one message a file; empty
// when every picture is there.
const std::vector<std::string>& SharedPictureProblems();

}  // namespace vantor
