#pragma once

// The message boxes, the error sound and the shell's "open" of the platform layer, bound to Qt's
// widgets for the two programs (tests and vorttool bind recorders instead).

namespace platform {

// Boxes become QMessageBoxes over the active window, captioned with the request's caption or else
// the application's name.
void BindToQtWidgets();

// Back to the defaults, before the application object goes.
void UnbindFromQtWidgets();

}  // namespace platform
