/*
 * Turns the platform's display modes into the rows of the dialog's list and finds the row that
 * matches the saved mode. BuildDisplayModeList filters the modes, then appends each remaining one
 * to entries and lines together, so both share one index. SavedModeOf converts a chosen entry back
 * to the form the settings file stores.
 */
#include "config/DisplayModeList.h"

namespace {

constexpr uint32_t kMinimumBits = 9;
constexpr uint32_t kMinimumWidth = 640;

// Equal as numbers: the platform's unsigned values against the file's signed ones.
bool SameNumber(uint32_t listed, int32_t saved) {
  // Widening both sides keeps the sign: compared as uint32_t, a saved -1 would equal a listed
  // 4294967295.
  return static_cast<int64_t>(listed) == static_cast<int64_t>(saved);
}

bool IsSaved(const TDisplayModeEntry& entry, const TSavedDisplayMode& saved) {
  return SameNumber(entry.width, saved.sizex) && SameNumber(entry.height, saved.sizey) &&
         SameNumber(entry.bitsPerPixel, saved.colordepth) &&
         SameNumber(entry.frequency, saved.frequency);
}

}  // namespace

std::string DisplayModeLine(const TDisplayModeEntry& entry) {
  return std::to_string(entry.width) + "x" + std::to_string(entry.height) + " - " +
         std::to_string(entry.bitsPerPixel) + " Bit [" + std::to_string(entry.frequency) + " Hz]";
}

TSavedDisplayMode SavedModeOf(const TDisplayModeEntry& entry) {
  // The file holds signed numbers; values past 2^31 wrap as the platform writes them.
  return TSavedDisplayMode{static_cast<int32_t>(entry.width), static_cast<int32_t>(entry.height),
                           static_cast<int32_t>(entry.bitsPerPixel),
                           static_cast<int32_t>(entry.frequency)};
}

TDisplayModeListing BuildDisplayModeList(const std::vector<platform::DisplayMode>& reported,
                                         const TSavedDisplayMode& saved) {
  TDisplayModeListing listing;
  for (const platform::DisplayMode& mode : reported) {
    if (mode.bitsPerPixel < kMinimumBits || mode.width < kMinimumWidth) {
      continue;
    }
    const TDisplayModeEntry entry{mode.width, mode.height, mode.bitsPerPixel, mode.frequency};
    if (IsSaved(entry, saved)) {
      // Taken before the push_back, so the current size is the index this entry is about to get; a
      // later repeat overwrites it.
      listing.selected = static_cast<int>(listing.entries.size());
    }
    listing.entries.push_back(entry);
    listing.lines.push_back(DisplayModeLine(entry));
  }
  return listing;
}
