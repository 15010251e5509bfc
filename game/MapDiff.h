#pragma once

// Two maps compared as their files hold them: the map-wide values that differ and, per cell, which
// of texture, field type, special code and object changed. Animation state is no part of a file
// and never compared. `vorttool map diff` prints the result, the three-way merge is built on it.
//
//   const TMapDiff diff = CompareMaps(before, after);
//   for (const TCellChange& change : diff.Cells) ...

#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <cstdint>
#include <string>
#include <vector>

// The weather as the file holds it: one line, snow winning when a map has both switched on.
enum class TWeather : std::uint8_t { None, Snow, Rain };

// The map-wide values of a map file.
struct TMapHeader {
  std::int32_t Size = 0;
  std::string Author;
  std::string Background;
  bool WaterPlane = false;
  TWeather Weather = TWeather::None;
  bool UnderWater = false;

  static TMapHeader Of(const TMap& map);
  // Sets everything but the size, which only resizing the grid changes.
  void ApplyTo(TMap& map) const;
  bool operator==(const TMapHeader&) const = default;
};

// The map-wide values one at a time, in the order the file holds them.
enum class TMapProperty : std::uint8_t {
  Size,
  Author,
  Background,
  WaterPlane,
  Weather,
  UnderWater
};

inline constexpr TMapProperty kMapProperties[] = {
    TMapProperty::Size,       TMapProperty::Author,  TMapProperty::Background,
    TMapProperty::WaterPlane, TMapProperty::Weather, TMapProperty::UnderWater};

bool SameProperty(const TMapHeader& a, const TMapHeader& b, TMapProperty property);
void CopyProperty(const TMapHeader& from, TMapHeader& to, TMapProperty property);

// The map-wide values that differ between two headers, in kMapProperties order.
struct THeaderChange {
  TMapHeader Old;
  TMapHeader New;
  std::vector<TMapProperty> Properties;
};

THeaderChange CompareHeaders(const TMapHeader& before, const TMapHeader& after);

// The parts of a cell a file holds, as bits of a set.
namespace cellpart {
inline constexpr std::uint8_t kTexture = 1;
inline constexpr std::uint8_t kFieldType = 2;
inline constexpr std::uint8_t kSpecial = 4;
inline constexpr std::uint8_t kObject = 8;
// In the order of the file's cell lines.
inline constexpr std::uint8_t kInFileOrder[] = {kTexture, kFieldType, kSpecial, kObject};
}  // namespace cellpart

// The parts in which two cells differ.
std::uint8_t DifferingParts(const TFieldType& a, const TFieldType& b);
// Copies the parts named in `parts` from one cell to another.
void CopyParts(const TFieldType& from, TFieldType& to, std::uint8_t parts);

// One cell that differs. A cell beyond the old map's size is compared with a new cell as resizing
// makes it: no texture, floor, nothing special, no object.
struct TCellChange {
  TCellPos At;
  TFieldType Old;
  TFieldType New;
  std::uint8_t Parts = 0;  // cellpart bits; only these parts of Old and New need to be meaningful
};

// True when cell a comes before cell b in a map file (x outer, z inner).
bool InFileOrder(TCellPos a, TCellPos b);

struct TMapDiff {
  THeaderChange Header;
  // In file order (x outer, z inner), over the cells of the new map: the cells a smaller new map
  // no longer has are not listed, its size says that they went.
  std::vector<TCellChange> Cells;

  bool Equal() const { return Header.Properties.empty() && Cells.empty(); }
};

TMapDiff CompareMaps(const TMap& before, const TMap& after);
