/*
 * Checks that BuildDisplayModeList filters the reported modes, formats a line for each one kept
 * and finds the row of the saved mode, with -1 for no match.
 */
#include "config/DisplayModeList.h"

#include <gtest/gtest.h>

namespace {

using Modes = std::vector<platform::DisplayMode>;

TEST(DisplayModeList, KeepsOnlyModesOverEightBitsAndAtLeast640Wide) {
  // Each rejected mode breaks just one condition: 640x480 has only 8 bits, and 600x800 is high
  // enough in bits but only 600 wide.
  const TDisplayModeListing listing = BuildDisplayModeList(
      Modes{{640, 480, 8, 60}, {800, 600, 16, 60}, {600, 800, 32, 60}}, TSavedDisplayMode{});
  ASSERT_EQ(listing.entries.size(), 1u);
  EXPECT_EQ(listing.entries[0], (TDisplayModeEntry{800, 600, 16, 60}));
  EXPECT_EQ(listing.lines, std::vector<std::string>{"800x600 - 16 Bit [60 Hz]"});
  EXPECT_EQ(listing.selected, -1);
}

// Rows 0 and 2 are the same mode, so the saved mode matches both and the later row, 2, is
// selected.
TEST(DisplayModeList, KeepsTheReportedOrderAndRepeatsAndSelectsTheLastEqualLine) {
  const Modes reported{
      {1024, 768, 32, 85}, {640, 480, 32, 60}, {1024, 768, 32, 85}, {1024, 768, 16, 85}};
  const TDisplayModeListing listing =
      BuildDisplayModeList(reported, TSavedDisplayMode{1024, 768, 32, 85});
  EXPECT_EQ(listing.lines,
            (std::vector<std::string>{"1024x768 - 32 Bit [85 Hz]", "640x480 - 32 Bit [60 Hz]",
                                      "1024x768 - 32 Bit [85 Hz]", "1024x768 - 16 Bit [85 Hz]"}));
  ASSERT_EQ(listing.entries.size(), 4u);
  EXPECT_EQ(listing.selected, 2);
  EXPECT_EQ(SavedModeOf(listing.entries[1]), (TSavedDisplayMode{640, 480, 32, 60}));

  // The refresh rate counts in the match: 1024x768 with 32 bits is listed at 85 Hz only, so 60 Hz
  // selects nothing.
  EXPECT_EQ(BuildDisplayModeList(reported, TSavedDisplayMode{1024, 768, 32, 60}).selected, -1);
  EXPECT_EQ(BuildDisplayModeList(reported, TSavedDisplayMode{640, 480, 32, 60}).selected, 1);
}

}  // namespace
