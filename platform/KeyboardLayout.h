#pragma once

// The keyboard layout the display uses now, as the platform's key names follow it.

#include <QtGlobal>

namespace platform {

// The X key symbol that the key with this X11 key code gives without Shift or AltGr in the
// layout and group in use; 0 without a display or a symbol.
quint32 LayoutKeySym(quint32 keyCode);

}  // namespace platform
