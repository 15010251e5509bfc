#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One display mode as the platform reports it.
struct DisplayMode {
  uint32_t width = 0;         // pixels
  uint32_t height = 0;        // pixels
  uint32_t bitsPerPixel = 0;  // colour bits per pixel
  uint32_t frequency = 0;     // refresh rate in hertz

  bool operator==(const DisplayMode&) const = default;
};

// The modes of the primary display in the order the platform reports them, repeats included.
// With an X display: every mode of the primary output that RandR reports (the first connected
// output when none is primary); without RandR the current mode; without a display 640 x 480,
// 32 bits, 60 Hz.
std::vector<DisplayMode> EnumDisplayModes();

}  // namespace platform
