#include "platform/KeyboardLayout.h"

#include <memory>

#ifdef VORT_HAVE_XRANDR
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace platform {

quint32 LayoutKeySym(quint32 keyCode) {
#ifdef VORT_HAVE_XRANDR
  // X11 key codes are 8 to 255.
  constexpr quint32 kFirstKeyCode = 8;
  constexpr quint32 kLastKeyCode = 255;
  if (keyCode < kFirstKeyCode || keyCode > kLastKeyCode) {
    return 0;
  }
  // One connection for the program's life; a key name is asked for at a key press.
  static const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                          XCloseDisplay);
  if (!display) {
    return 0;
  }
  XkbStateRec state{};
  if (XkbGetState(display.get(), XkbUseCoreKbd, &state) != Success) {
    return 0;
  }
  const KeySym symbol =
      XkbKeycodeToKeysym(display.get(), static_cast<KeyCode>(keyCode), state.group, 0);
  return symbol == NoSymbol ? 0 : static_cast<quint32>(symbol);
#else
  (void)keyCode;
  return 0;
#endif
}

}  // namespace platform
