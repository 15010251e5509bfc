#pragma once

// Map changes as lines of text, for people and for git: `vorttool map diff` prints them, the merge
// lists its conflicts with them and the conflicts file holds them, so they are read back too.
//
//   3,4: texture 01_grass → 05_brick, fieldtype floor → block
//   map: author Jörg → Anna, weather none → snow
//   3,4: theirs: special none → player1
//
// Lines are UTF-8; names (Windows-1252 in the map) stand as they are, or in double quotes with
// \" \\ and \xHH escapes where they could be misread (empty names read "none"). Field types and
// special codes are words where the game knows them, else numbers.

#include "game/MapDiff.h"

#include <optional>
#include <string>
#include <string_view>

// The side a conflict line speaks for; empty in a diff.
inline constexpr std::string_view kOursSide = "ours";
inline constexpr std::string_view kTheirsSide = "theirs";

// "x,z: [side: ]texture a → b, ..." ("unchanged" when the side left the cell as it was).
std::string CellChangeLine(const TCellChange& change, std::string_view side = {});
// "map: [side: ]author a → b, ..." over the header's listed properties.
std::string HeaderChangeLine(const THeaderChange& change, std::string_view side = {});

// One line of a map as text, for a line-based diff of two maps: the header one value a line
// ("author Jörg"), then each cell with every part ("0,0: texture rand fieldtype block special none
// object none"). Appended to `out`.
void AppendHeaderText(std::string& out, const TMapHeader& header);
void AppendCellText(std::string& out, TCellPos at, const TFieldType& cell);

// "none", "snow" or "rain".
std::string_view WeatherWord(TWeather weather);

// A change line read back.
struct TChangeLine {
  bool IsMap = false;     // a "map:" line, else a cell's
  std::string_view Side;  // kOursSide, kTheirsSide or empty
  TCellChange Cell;       // for a cell's line: its place, parts and their old and new values
  THeaderChange Header;   // for a "map:" line: the properties and their old and new values
};

// Nothing for a line that is not a change line as the functions above write them.
std::optional<TChangeLine> ParseChangeLine(std::string_view line);
