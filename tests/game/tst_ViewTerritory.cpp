// The territory overlay's picture of an analysis made by hand: the tinted runs, the pockets' edges
// in their colours, and the GL state given back after drawing.

#include "game/ViewTerritory.h"

#include "tests/support/MapPicture.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using TVertex = overlay::TTerritoryPicture::TVertex;

// Rows are z, characters x: a player's number, c contested, . nobody (pockets: the bits).
TFairnessCells CellsOf(const std::vector<std::string_view>& owners,
                       const std::vector<std::string_view>& pockets) {
  TFairnessCells cells;
  cells.Size = static_cast<std::int32_t>(owners.size());
  const auto n = owners.size();
  cells.Owner.assign(n * n, TFairnessCells::kNobody);
  cells.Pockets.assign(n * n, 0);
  for (std::size_t z = 0; z < n; ++z) {
    for (std::size_t x = 0; x < n; ++x) {
      const char owner = owners[z][x];
      cells.Owner[x * n + z] = owner == 'c'   ? TFairnessCells::kContested
                               : owner == '.' ? TFairnessCells::kNobody
                                              : static_cast<std::uint8_t>(owner - '0');
      cells.Pockets[x * n + z] =
          pockets[z][x] == '.' ? 0 : static_cast<std::uint8_t>(pockets[z][x] - '0');
    }
  }
  return cells;
}

// x, y, z and the colour of a vertex.
using Seen = std::tuple<float, float, float, int, int, int, int>;
Seen SeenOf(const TVertex& v) { return {v.X, v.Y, v.Z, v.Red, v.Green, v.Blue, v.Alpha}; }

class ViewTerritory : public ::testing::Test {
 protected:
  // Owners 1 1 2   pockets 1 1 2   on floor, with a bombable block at (0, 1).
  //        1 c 2           . . 2
  //        . 2 2           . 2 2
  const TMap map = testsupport::DrawMap({"...", "+..", "..."});
  const overlay::TTerritoryPicture picture{CellsOf({"112", "1c2", ".22"}, {"112", "..2", ".22"}),
                                           map};
};

TEST_F(ViewTerritory, TintsRunsOfOneOwnerAndHeightInTheirColours) {
  const std::vector<TVertex>& tints = picture.Tints();
  // Column 0: player 1 on the floor, then on the block's top; column 1: three owners; column 2:
  // one run of player 2.
  ASSERT_EQ(tints.size(), 6u * 4u);
  const float floor = 0.015f;
  const float top = 1.015f;
  EXPECT_EQ(SeenOf(tints[0]), Seen(0, floor, 0, 220, 40, 40, 110));
  EXPECT_EQ(SeenOf(tints[2]), Seen(1, floor, 1, 220, 40, 40, 110));
  EXPECT_EQ(SeenOf(tints[4]), Seen(0, top, 1, 220, 40, 40, 110));
  EXPECT_EQ(SeenOf(tints[6]), Seen(1, top, 2, 220, 40, 40, 110));
  EXPECT_EQ(SeenOf(tints[12]), Seen(1, floor, 1, 150, 150, 150, 110)) << "contested";
  EXPECT_EQ(SeenOf(tints[16]), Seen(1, floor, 2, 40, 100, 235, 110));
  EXPECT_EQ(SeenOf(tints[20]), Seen(2, floor, 0, 40, 100, 235, 110));
  EXPECT_EQ(SeenOf(tints[22]), Seen(3, floor, 3, 40, 100, 235, 110));
}

TEST_F(ViewTerritory, OutlinesEachPocketInItsPlayersColourAndASharedOneInWhite) {
  // Player 1's two cells have six edges round them, player 2's four cells ten.
  const std::vector<TVertex>& lines = picture.Outlines();
  ASSERT_EQ(lines.size(), 16u * 2u);
  int red = 0;
  for (const TVertex& v : lines) {
    EXPECT_FLOAT_EQ(v.Y, 0.03f);
    EXPECT_EQ(v.Alpha, 255);
    red += v.Red == 220 ? 1 : 0;
  }
  EXPECT_EQ(red, 12);
  const overlay::TTerritoryPicture shared(CellsOf({"cc", ".."}, {"33", ".."}), map);
  ASSERT_EQ(shared.Outlines().size(), 6u * 2u);
  EXPECT_EQ(SeenOf(shared.Outlines()[0]), Seen(0, 0.03f, 0, 255, 255, 255, 255));
  EXPECT_TRUE(overlay::TTerritoryPicture(CellsOf({".."}, {".."}), map).Tints().empty());
}

TEST_F(ViewTerritory, DrawsBothArraysAndGivesTheStateBack) {
  render::GLRecorder recorder;
  picture.Draw();
  const std::vector<render::GLCall> draws = recorder.CallsOf("glDrawArrays");
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].args, (std::vector<double>{GL_QUADS, 0, 24}));
  EXPECT_EQ(draws[1].args, (std::vector<double>{GL_LINES, 0, 32}));
  EXPECT_EQ(recorder.CountOf("glEnableClientState"), 2);
  EXPECT_EQ(recorder.CountOf("glDisableClientState"), 2);
  EXPECT_EQ(recorder.CountOf("glPushAttrib"), 1);
  EXPECT_EQ(std::string(recorder.Calls().back().name), "glPopAttrib");

  recorder.Clear();
  overlay::TTerritoryPicture().Draw();
  EXPECT_TRUE(recorder.Calls().empty());
}

}  // namespace
