#pragma once
// Mouse buttons and cursors as the screens name them.

namespace vantor::platform {

enum class MouseButton { Left, Right, Middle };

// The pointer shapes the screens use: the cross over what can be clicked.
enum class Cursor { Default, Cross };

}  // namespace vantor::platform
