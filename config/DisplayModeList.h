#pragma once

#include "config/ConfigFile.h"
#include "platform/DisplayModes.h"

#include <cstdint>
#include <string>
#include <vector>

// One line of the dialog's display-mode list.
struct TDisplayModeEntry {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t frequency = 0;

  bool operator==(const TDisplayModeEntry&) const = default;
};

struct TDisplayModeListing {
  std::vector<TDisplayModeEntry> entries;  // entry i belongs to line i
  std::vector<std::string> lines;          // "1024x768 - 32 Bit [85 Hz]"
  int selected = -1;                       // the last line equal to the saved mode; -1 for none
};

// The modes the dialog offers, in the order the platform reports them: more than 8 bits per
// pixel and at least 640 pixels wide; repeats stay.
TDisplayModeListing BuildDisplayModeList(const std::vector<platform::DisplayMode>& reported,
                                         const TSavedDisplayMode& saved);

std::string DisplayModeLine(const TDisplayModeEntry& entry);

// The four values the file stores for a listed mode.
TSavedDisplayMode SavedModeOf(const TDisplayModeEntry& entry);
