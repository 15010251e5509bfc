#pragma once

// The players' colours: the default pack draws their start markers in them, and the editor tints
// their territories with them.

#include <cstdint>

struct TPlayerColour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

// Players 1 to 4: red, blue, green, yellow.
inline constexpr TPlayerColour kPlayerColours[4] = {
    {220, 40, 40}, {40, 100, 235}, {40, 180, 60}, {245, 200, 30}};
