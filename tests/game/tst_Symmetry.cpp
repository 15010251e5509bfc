// The symmetric places of a cell and the players their start points belong to.

#include "game/Symmetry.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Quadrants numbered as the players: 1 top left, 2 top right, 3 bottom right, 4 bottom left.
int QuadrantOf(TCellPos at, std::int32_t size) {
  // Doubling the coordinate avoids rounding half the size: with size 8, X = 3 gives 6 and is left,
  // X = 4 gives 8 and is right.
  const bool right = 2 * at.X >= size;
  const bool bottom = 2 * at.Z >= size;
  return bottom ? (right ? 3 : 4) : (right ? 2 : 1);
}

TEST(Symmetry, EachImageOfAStartPointLiesInItsPlayersQuadrant) {
  const std::int32_t size = 8;
  const TCellMapping mappings[] = {TCellMapping::Same,        TCellMapping::MirrorX,
                                   TCellMapping::MirrorZ,     TCellMapping::MirrorBoth,
                                   TCellMapping::QuarterTurn, TCellMapping::ThreeQuarterTurn};
  for (const TCellMapping mapping : mappings) {
    // One cell from each quadrant, in player order; {3, 4} lies right at the centre, where 2 * 4
    // >= 8 just makes it bottom left.
    for (const TCellPos at : {TCellPos{1, 2}, TCellPos{6, 0}, TCellPos{5, 7}, TCellPos{3, 4}}) {
      const std::uint8_t player = static_cast<std::uint8_t>(QuadrantOf(at, size));
      // The cell and its player are mapped separately and must agree, so a turn that runs the
      // other way in one of the two functions fails here.
      EXPECT_EQ(QuadrantOf(MapCell(mapping, size, at), size), MappedPlayer(mapping, player))
          << static_cast<int>(mapping) << " " << at.X << "," << at.Z;
    }
  }
  // Codes that are no players stay.
  EXPECT_EQ(MappedPlayer(TCellMapping::QuarterTurn, 0), 0);
  EXPECT_EQ(MappedPlayer(TCellMapping::MirrorX, 7), 7);
}

TEST(Symmetry, EveryCellHasDistinctImagesOnTheMap) {
  const struct {
    TSymmetry symmetry;
    std::size_t images;  // away from the axes
    bool startPoints;
  } cases[] = {
      {TSymmetry::Off, 1, false},
      {TSymmetry::MirrorLeftRight, 2, false},
      {TSymmetry::MirrorTopBottom, 2, false},
      {TSymmetry::FourWay, 4, true},
      {TSymmetry::Rotate180, 2, false},
      {TSymmetry::Rotate90, 4, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MirrorsStartPoints(c.symmetry), c.startPoints);
    // Odd sizes have a middle row and column where images fall together; at size 1 all of them are
    // the cell itself, so the list must shrink to one entry.
    for (const std::int32_t size : {1, 2, 7, 8}) {
      for (std::int32_t x = 0; x < size; ++x) {
        for (std::int32_t z = 0; z < size; ++z) {
          const std::vector<TSymmetricCell> cells = SymmetricCells(c.symmetry, size, {x, z});
          // Stops the test before front() is called on an empty list.
          ASSERT_FALSE(cells.empty());
          EXPECT_EQ(cells.front().At, (TCellPos{x, z}));
          std::set<std::pair<std::int32_t, std::int32_t>> distinct;
          for (const TSymmetricCell& cell : cells) {
            EXPECT_TRUE(cell.At.X >= 0 && cell.At.X < size && cell.At.Z >= 0 && cell.At.Z < size);
            distinct.insert({cell.At.X, cell.At.Z});
          }
          // The set drops repeats, so equal sizes mean that no image is listed twice.
          EXPECT_EQ(distinct.size(), cells.size());
          // Cell (1, 2) lies off the centre lines and both diagonals (1 != 2, 1 + 2 != 7), so none
          // of its images coincide and the full count applies.
          if (size == 8 && x == 1 && z == 2) {
            EXPECT_EQ(cells.size(), c.images) << static_cast<int>(c.symmetry);
          }
        }
      }
    }
  }
}

}  // namespace
