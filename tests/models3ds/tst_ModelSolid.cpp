/*
 * Checks ClosesOutward against triangle lists derived from boxes: the helpers build a box, then
 * flip, join or disturb it, and one table pairs each result with a winding flag and the expected
 * answer. Three consecutive points form one triangle, and the helpers depend on both that grouping
 * and the face order Box emits.
 */
#include "models3ds/ModelSolid.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using TTriangles = std::vector<TAffineVector>;

// The faces of a box, front faces counter-clockwise from outside; the bottom first.
TTriangles Box(TAffineVector low, TAffineVector high, bool bottom = true, bool top = true) {
  // The bits of i pick the corner: bit 0 chooses x, bit 1 y, bit 2 z. Corner 5 of a box from {0,
  // 0, 0} to {10, 20, 30} is {10, 0, 30}.
  const auto corner = [&](int i) {
    return TAffineVector{(i & 1) != 0 ? high[0] : low[0], (i & 2) != 0 ? high[1] : low[1],
                         (i & 4) != 0 ? high[2] : low[2]};
  };
  const std::array<std::array<int, 3>, 12> faces{{{0, 3, 1},
                                                  {0, 2, 3},
                                                  {4, 5, 7},
                                                  {4, 7, 6},
                                                  {0, 1, 5},
                                                  {0, 5, 4},
                                                  {2, 7, 3},
                                                  {2, 6, 7},
                                                  {0, 6, 2},
                                                  {0, 4, 6},
                                                  {1, 3, 7},
                                                  {1, 7, 5}}};
  TTriangles triangles;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    // Faces 0 and 1 are the bottom, 2 and 3 the top, so reordering the table would leave out the
    // wrong sides.
    if ((f < 2 && !bottom) || (f >= 2 && f < 4 && !top)) {
      continue;
    }
    for (const int i : faces[f]) {
      triangles.push_back(corner(i));
    }
  }
  return triangles;
}

// Swapping two corners of a triangle turns its winding round and leaves its place unchanged. The
// size must be a multiple of three.
TTriangles Reversed(TTriangles triangles) {
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    std::swap(triangles[t + 1], triangles[t + 2]);
  }
  return triangles;
}

TTriangles Joined(TTriangles a, const TTriangles& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The box with the first corner of its top moved by `by` along x.
TTriangles Moved(TTriangles triangles, float by) {
  // Index 6 follows the six bottom points, so it is corner 4 in the first top triangle. Other
  // triangles keep their own copy of that corner, which opens a seam.
  triangles[6][0] += by;
  return triangles;
}

struct TCase {
  std::string name;
  TTriangles triangles;
  bool counterClockwise;
  bool closes;
};

TEST(ModelSolid, TellsClosedOutwardSolidsStandingOnTheBase) {
  const TTriangles box = Box({0, 0, 0}, {10, 20, 30});
  const TTriangles far = Box({50, 0, 0}, {60, 10, 10});
  // The base is the plane z = 0: a missing bottom is accepted there but not at z = 5, and even a
  // complete box fails once it reaches down to -1.
  const TCase cases[] = {
      {"box", box, true, true},
      {"box, clockwise fronts", box, false, false},
      {"inside out", Reversed(box), true, false},
      {"inside out, clockwise fronts", Reversed(box), false, true},
      {"open base", Box({0, 0, 0}, {10, 20, 30}, false), true, true},
      {"open top", Box({0, 0, 0}, {10, 20, 30}, true, false), true, false},
      {"open base above the plane", Box({0, 0, 5}, {10, 20, 30}, false), true, false},
      {"below the plane", Box({0, 0, -1}, {10, 20, 30}), true, false},
      {"two boxes", Joined(box, far), true, true},
      {"one of two inside out", Joined(box, Reversed(far)), true, false},
      {"a seam missed by a rounding", Moved(box, 1e-5f), true, true},
      {"a gap", Moved(box, 0.5f), true, false},
      {"a face twice", Joined(box, TTriangles(box.begin(), box.begin() + 3)), true, false},
      {"one quad", TTriangles(box.begin(), box.begin() + 6), true, false},
      {"nothing", {}, true, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ClosesOutward(c.triangles, c.counterClockwise), c.closes) << c.name;
  }
}

}  // namespace
