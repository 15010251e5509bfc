/*
 * Lists the primary display's modes from the best source that answers: RandR's mode list, then the
 * X screen's current size at an assumed rate, then one fixed mode. The caller therefore gets at
 * least one entry. The pixel depth is read once per call and is the same in all modes of a list,
 * as RandR's modes carry size and timing but no depth.
 */
#include "platform/DisplayModes.h"

#include <cmath>
#include <memory>

#ifdef VORT_HAVE_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace platform {
namespace {

// What a machine without a display gets: the game's own default mode.
constexpr DisplayMode kDefaultMode{640, 480, 32, 60};
constexpr uint32_t kAssumedFrequency = 60;

#ifdef VORT_HAVE_XRANDR

// Bits a pixel takes in memory: a 24-bit visual stores 32, as the platform reports it.
uint32_t BitsPerPixel(Display* display, int screen) {
  const int depth = DefaultDepth(display, screen);
  int count = 0;
  // Stands when the server lists no format for this depth.
  int bits = depth;
  if (XPixmapFormatValues* formats = XListPixmapFormats(display, &count)) {
    for (int i = 0; i < count; ++i) {
      if (formats[i].depth == depth) {
        bits = formats[i].bits_per_pixel;
      }
    }
    XFree(formats);
  }
  return static_cast<uint32_t>(bits);
}

// Pixel clock divided by the pixels of a whole frame, blanking included, rounded to whole hertz.
// With a clock of 148500000, hTotal 2200 and vTotal 1125 this is 60. Double scan sends each line
// twice, and interlace sends half the lines per field, so the line count is adjusted first. Zero
// totals give 0 instead of a division by zero.
uint32_t RefreshRate(const XRRModeInfo& mode) {
  double lines = static_cast<double>(mode.vTotal);
  if (mode.modeFlags & RR_DoubleScan) {
    lines *= 2;
  }
  if (mode.modeFlags & RR_Interlace) {
    lines /= 2;
  }
  if (mode.hTotal == 0 || lines <= 0) {
    return 0;
  }
  return static_cast<uint32_t>(
      std::lround(static_cast<double>(mode.dotClock) / (static_cast<double>(mode.hTotal) * lines)));
}

using ResourcesPtr = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputPtr = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;

// The primary output, or the first connected one when none is primary.
OutputPtr PrimaryOutput(Display* display, Window root, XRRScreenResources* resources) {
  const RROutput primary = XRRGetOutputPrimary(display, root);
  OutputPtr chosen(nullptr, XRRFreeOutputInfo);
  for (int i = 0; i < resources->noutput; ++i) {
    OutputPtr info(XRRGetOutputInfo(display, resources, resources->outputs[i]), XRRFreeOutputInfo);
    // This test comes before the primary one, so a primary output that is disconnected or has no
    // modes gives way to the first usable output.
    if (!info || info->connection != RR_Connected || info->nmode == 0) {
      continue;
    }
    if (resources->outputs[i] == primary) {
      return info;
    }
    if (!chosen) {
      chosen = std::move(info);
    }
  }
  return chosen;
}

// An empty result covers every failure, from an old RandR to no usable output, and makes the
// caller fall back to the current screen size.
std::vector<DisplayMode> RandrModes(Display* display, int screen, uint32_t bits) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  // The primary output needs RandR 1.3.
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3)) {
    return {};
  }
  const Window root = RootWindow(display, screen);
  // The "Current" call returns what the server already knows; XRRGetScreenResources would probe
  // the hardware again, which can be slow.
  const ResourcesPtr resources(XRRGetScreenResourcesCurrent(display, root), XRRFreeScreenResources);
  if (!resources) {
    return {};
  }
  const OutputPtr output = PrimaryOutput(display, root, resources.get());
  std::vector<DisplayMode> modes;
  if (!output) {
    return modes;
  }
  for (int i = 0; i < output->nmode; ++i) {
    for (int m = 0; m < resources->nmode; ++m) {
      const XRRModeInfo& info = resources->modes[m];
      // An output names its modes by id only; size and timing are in the screen's list. The result
      // keeps the output's order.
      if (info.id == output->modes[i]) {
        modes.push_back(DisplayMode{info.width, info.height, bits, RefreshRate(info)});
        break;
      }
    }
  }
  return modes;
}

#endif  // VORT_HAVE_XRANDR

}  // namespace

std::vector<DisplayMode> EnumDisplayModes() {
#ifdef VORT_HAVE_XRANDR
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                   XCloseDisplay);
  if (display) {
    const int screen = DefaultScreen(display.get());
    const uint32_t bits = BitsPerPixel(display.get(), screen);
    std::vector<DisplayMode> modes = RandrModes(display.get(), screen, bits);
    if (modes.empty()) {
      modes.push_back(DisplayMode{static_cast<uint32_t>(DisplayWidth(display.get(), screen)),
                                  static_cast<uint32_t>(DisplayHeight(display.get(), screen)), bits,
                                  kAssumedFrequency});
    }
    return modes;
  }
#endif
  return {kDefaultMode};
}

}  // namespace platform
