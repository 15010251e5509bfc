/*
 * Carries cells and player numbers over to their symmetric places. MappingsOf turns a symmetry
 * into a list of mappings, and SymmetricCells runs a cell through MapCell for each of them and
 * drops places met twice. MappedPlayer applies the same mappings to the numbers of the quadrants,
 * so it has to agree with MapCell.
 */
#include "game/Symmetry.h"

#include <algorithm>

std::vector<TCellMapping> MappingsOf(TSymmetry symmetry) {
  switch (symmetry) {
    case TSymmetry::Off:
      break;
    case TSymmetry::MirrorLeftRight:
      return {TCellMapping::Same, TCellMapping::MirrorX};
    case TSymmetry::MirrorTopBottom:
      return {TCellMapping::Same, TCellMapping::MirrorZ};
    case TSymmetry::FourWay:
      return {TCellMapping::Same, TCellMapping::MirrorX, TCellMapping::MirrorBoth,
              TCellMapping::MirrorZ};
    case TSymmetry::Rotate180:
      return {TCellMapping::Same, TCellMapping::MirrorBoth};
    case TSymmetry::Rotate90:
      return {TCellMapping::Same, TCellMapping::QuarterTurn, TCellMapping::MirrorBoth,
              TCellMapping::ThreeQuarterTurn};
  }
  return {TCellMapping::Same};
}

TCellPos MapCell(TCellMapping mapping, std::int32_t size, TCellPos at) {
  // Indices run from 0 to size - 1, so a mirror subtracts from last. With size 10, a quarter turn
  // takes (2, 0) to (9, 2), and three quarters take it to (0, 7).
  const std::int32_t last = size - 1;
  switch (mapping) {
    case TCellMapping::Same:
      break;
    case TCellMapping::MirrorX:
      return {last - at.X, at.Z};
    case TCellMapping::MirrorZ:
      return {at.X, last - at.Z};
    case TCellMapping::MirrorBoth:
      return {last - at.X, last - at.Z};
    case TCellMapping::QuarterTurn:
      return {last - at.Z, at.X};
    case TCellMapping::ThreeQuarterTurn:
      return {at.Z, last - at.X};
  }
  return at;
}

std::vector<TSymmetricCell> SymmetricCells(TSymmetry symmetry, std::int32_t size, TCellPos at) {
  std::vector<TSymmetricCell> cells;
  for (const TCellMapping mapping : MappingsOf(symmetry)) {
    const TCellPos place = MapCell(mapping, size, at);
    // The first mapping to reach a place keeps it. On a 5 x 5 map all four quarter turns leave (2,
    // 2) where it is, so only Same remains.
    const bool reached = std::any_of(cells.begin(), cells.end(),
                                     [&](const TSymmetricCell& cell) { return cell.At == place; });
    if (!reached) {
      cells.push_back({place, mapping});
    }
  }
  return cells;
}

bool MirrorsStartPoints(TSymmetry symmetry) {
  return symmetry == TSymmetry::FourWay || symmetry == TSymmetry::Rotate90;
}

std::uint8_t MappedPlayer(TCellMapping mapping, std::uint8_t player) {
  if (player < 1 || player > 4) {
    return player;
  }
  // Quadrants 1..4 clockwise from the top left, as 0..3.
  const int quadrant = player - 1;
  int mapped = quadrant;
  switch (mapping) {
    case TCellMapping::Same:
      break;
    case TCellMapping::MirrorX:  // 1 <-> 2, 4 <-> 3
      mapped = quadrant ^ 1;
      break;
    case TCellMapping::MirrorZ:  // 1 <-> 4, 2 <-> 3
      mapped = 3 - quadrant;
      break;
    case TCellMapping::MirrorBoth:
      mapped = (quadrant + 2) % 4;
      break;
    case TCellMapping::QuarterTurn:
      mapped = (quadrant + 1) % 4;
      break;
    case TCellMapping::ThreeQuarterTurn:
      // Adding 3 steps one quadrant back without going below zero: player 1 is quadrant 0, becomes
      // 3 and so player 4.
      mapped = (quadrant + 3) % 4;
      break;
  }
  return static_cast<std::uint8_t>(mapped + 1);
}
