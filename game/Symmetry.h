#pragma once

// Symmetric editing: the cells a change is repeated on so that the map stays symmetric, and the
// player a start point becomes on each of them. The view shows x to the right and z downwards, so
// "left/right" mirrors x and "top/bottom" mirrors z.

#include <cstdint>
#include <vector>

enum class TSymmetry {
  Off,
  MirrorLeftRight,
  MirrorTopBottom,
  FourWay,    // both mirrors: one quadrant for each player
  Rotate180,  // point symmetry about the centre: two players
  Rotate90,   // quarter turns about the centre: one quadrant for each player
};

inline constexpr TSymmetry kSymmetries[] = {
    TSymmetry::Off,     TSymmetry::MirrorLeftRight, TSymmetry::MirrorTopBottom,
    TSymmetry::FourWay, TSymmetry::Rotate180,       TSymmetry::Rotate90};

struct TCellPos {
  std::int32_t X = 0;
  std::int32_t Z = 0;
  bool operator==(const TCellPos&) const = default;
};

// One way of carrying a cell over to its symmetric place.
enum class TCellMapping : std::uint8_t {
  Same,
  MirrorX,
  MirrorZ,
  MirrorBoth,       // also the half turn
  QuarterTurn,      // clockwise as the view shows it
  ThreeQuarterTurn  // anticlockwise
};

struct TSymmetricCell {
  TCellPos At;
  TCellMapping Mapping = TCellMapping::Same;
};

// The mappings a symmetry repeats a change with, the cell itself first.
std::vector<TCellMapping> MappingsOf(TSymmetry symmetry);

// Where cell `at` of a size x size map lands under `mapping`.
TCellPos MapCell(TCellMapping mapping, std::int32_t size, TCellPos at);

// The cell and its symmetric places on a size x size map, the cell itself first; a place that an
// earlier mapping reached already (cells on an axis or at the centre) is left out.
std::vector<TSymmetricCell> SymmetricCells(TSymmetry symmetry, std::int32_t size, TCellPos at);

// True when the symmetry gives each player a quadrant of its own, so a start point is repeated for
// the other players; the two-way symmetries leave start points where they are set.
bool MirrorsStartPoints(TSymmetry symmetry);

// The player whose start point lies where `mapping` carries player `player`'s start point. The
// quadrants are numbered clockwise from the top left: 1 top left, 2 top right, 3 bottom right,
// 4 bottom left, so a quarter turn gives the next player and a mirror the neighbour across.
// Codes other than 1..4 are returned unchanged.
std::uint8_t MappedPlayer(TCellMapping mapping, std::uint8_t player);
