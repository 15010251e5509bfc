#pragma once

// The words of the change lines, shared by their writer and their reader.

#include "game/MapDiff.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mapchangetext::detail {

inline constexpr std::string_view kArrow = " \xE2\x86\x92 ";  // " → "
inline constexpr std::string_view kSeparator = ", ";
inline constexpr std::string_view kPlaceEnd = ": ";
inline constexpr std::string_view kMapPlace = "map";
inline constexpr std::string_view kUnchanged = "unchanged";
inline constexpr std::string_view kNoName = "none";

// Words for the codes the game knows, indexed by code.
inline constexpr std::string_view kFieldTypeWords[] = {"floor", "block", "bombable", "water",
                                                       "empty"};
inline constexpr std::string_view kSpecialWords[] = {
    "none",       "player1", "player2", "player3", "player4", "explosion1",
    "explosion2", "bomb",    "range",   "speed",   "skull"};
inline constexpr std::string_view kWeatherWords[] = {"none", "snow", "rain"};  // TWeather order
inline constexpr std::string_view kOn = "on";
inline constexpr std::string_view kOff = "off";

inline bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A name (Windows-1252) that a reader could take for something else goes in quotes: the empty
// name's word, a separator, a quote, a backslash, a control character or blanks at either end.
inline bool NeedsQuotes(std::string_view name) {
  return name == kNoName || name.front() == ' ' || name.back() == ' ' ||
         std::any_of(name.begin(), name.end(), [](char c) {
           return c == ',' || c == '"' || c == '\\' || IsControl(static_cast<unsigned char>(c));
         });
}

// The name of each cell part, in the file's order, and of each map-wide value.
inline constexpr std::string_view kPartNames[] = {"texture", "fieldtype", "special", "object"};
inline constexpr std::string_view kPropertyNames[] = {"size",       "author",  "background",
                                                      "waterplane", "weather", "underwater"};

// The index of `name` in one of the tables above, or nothing.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::string_view (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace mapchangetext::detail
