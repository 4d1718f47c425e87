#pragma once
// Every file of the game is named as the game folder followed by a relative
// path written with backslashes ("\SLI\il\MR_SYMBOL.BMP"), whatever case the
// folder on disk uses. The resolver turns such a name into a real path.

#include <string>
#include <string_view>

namespace vantor::platform {

// `gameFolder` is used as it stands; `relative` may use '\' or '/' between
// its components, and each component is matched without regard to case.
// When several entries match, the exact spelling wins, else the first in
// byte order, unless only another one holds the rest of the path. From the
// first component that matches nothing on, the name is kept as written, so a
// file about to be created (a new save) lands in the existing folder under
// its new name. A ".." component would lead out of the game folder: it is
// refused with a FileError naming `relative`.
std::string ResolveGamePath(std::string_view gameFolder, std::string_view relative);

}  // namespace vantor::platform
