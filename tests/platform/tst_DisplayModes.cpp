/*
 * Checks the list of display modes with and without an X display. The first test removes DISPLAY
 * for its duration and expects one fixed mode. The second uses the display of the environment it
 * runs in and is skipped when there is none.
 */
#include "platform/DisplayModes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears DISPLAY for one test and puts it back.
class DisplayVariable {
 public:
  explicit DisplayVariable(const char* value) {
    if (const char* old = std::getenv("DISPLAY")) {
      // The value is copied because the setenv or unsetenv below may invalidate the pointer from
      // getenv.
      mOld = old;
    }
    if (value != nullptr) {
      setenv("DISPLAY", value, 1);
    } else {
      unsetenv("DISPLAY");
    }
  }
  ~DisplayVariable() {
    // An empty optional means the variable was unset, which differs from set but empty, so it is
    // removed again rather than set to "".
    if (mOld) {
      setenv("DISPLAY", mOld->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }
  DisplayVariable(const DisplayVariable&) = delete;
  DisplayVariable& operator=(const DisplayVariable&) = delete;

 private:
  std::optional<std::string> mOld;
};

TEST(EnumDisplayModes, WithoutADisplayGivesTheGamesDefaultMode) {
  const DisplayVariable none(nullptr);
  const std::vector<platform::DisplayMode> modes = platform::EnumDisplayModes();
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0], (platform::DisplayMode{640, 480, 32, 60}));
}

TEST(EnumDisplayModes, ListsTheModesOfTheXDisplay) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no X display";
  }
  const std::vector<platform::DisplayMode> modes = platform::EnumDisplayModes();
  ASSERT_FALSE(modes.empty());
  for (const platform::DisplayMode& mode : modes) {
    EXPECT_GT(mode.width, 0u);
    EXPECT_GT(mode.height, 0u);
    // A true-colour X screen keeps 32 bits a pixel, as the game's platform reports it.
    EXPECT_GE(mode.bitsPerPixel, 16u);
  }
}

}  // namespace
