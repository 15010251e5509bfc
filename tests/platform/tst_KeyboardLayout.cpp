#include "platform/KeyboardLayout.h"

#include <gtest/gtest.h>

namespace {

// The test display's layout is the X server's default (a US keyboard with evdev key codes).
TEST(KeyboardLayout, GivesTheKeysSymbolWithoutShift) {
  EXPECT_EQ(platform::LayoutKeySym(105), 0xFFE4u);  // Control_R
  EXPECT_EQ(platform::LayoutKeySym(62), 0xFFE2u);   // Shift_R
  EXPECT_EQ(platform::LayoutKeySym(38), static_cast<quint32>('a'));
  EXPECT_EQ(platform::LayoutKeySym(20), static_cast<quint32>('-'));
  EXPECT_EQ(platform::LayoutKeySym(0), 0u);
}

}  // namespace
