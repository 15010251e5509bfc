// The shadow outline of a block against the shadows of its five faces, in exact ground-plane
// geometry: the renderer draws the outline in place of the faces wherever it has one.
#include "game/SceneGeometry.h"
#include "game/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using scene::Corner;

struct Point {
  double x, z;
};

// Where the light throws a corner onto the ground.
Point OnGround(const Corner& c) {
  const double lightX = scene::kShadowLight[0];
  const double lightY = scene::kShadowLight[1];
  const double lightZ = scene::kShadowLight[2];
  const double scale = lightY / (lightY - c.y);
  return {lightX + ((c.x - lightX) * scale), lightZ + ((c.z - lightZ) * scale)};
}

double Cross(Point a, Point b, Point c) {
  return ((b.x - a.x) * (c.z - a.z)) - ((b.z - a.z) * (c.x - a.x));
}

bool SameCorner(const Corner& a, const Corner& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Whether a and b are neighbouring corners of one of the block's faces.
bool IsFaceEdge(const scene::Box& faces, const Corner& a, const Corner& b) {
  return std::any_of(faces.begin(), faces.end(), [&](const scene::Quad& face) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      const Corner& p = face[i];
      const Corner& q = face[(i + 1) % face.size()];
      if ((SameCorner(p, a) && SameCorner(q, b)) || (SameCorner(p, b) && SameCorner(q, a))) {
        return true;
      }
    }
    return false;
  });
}

TEST(SceneGeometry, ABlockShadowOutlineIsTheConvexHullOfItsFacesShadows) {
  const float lightX = scene::kShadowLight[0];
  const float lightZ = scene::kShadowLight[2];
  // The light stands over column 32 and row 1: cells on both sides and right at it.
  for (const std::int32_t x : {0, 30, 31, 32, 33, 127}) {
    for (const std::int32_t z : {-2, 0, 1, 2, 3, 200}) {
      SCOPED_TRACE(testing::Message() << "cell " << x << ", " << z);
      const auto outline = scene::BlockShadowOutline(x, z, lightX, lightZ);
      const auto over = [](std::int32_t cell, float light) {
        return static_cast<float>(cell) <= light && light <= static_cast<float>(cell + 1);
      };
      const bool overLight = over(x, lightX) || over(z, lightZ);
      ASSERT_EQ(outline.has_value(), !overLight);
      if (!outline) {
        continue;
      }
      const auto& [first, second] = *outline;
      // Two halves of one hexagon, cut along a diagonal.
      ASSERT_TRUE(SameCorner(first[0], second[0]) && SameCorner(first[3], second[1]));
      const std::vector<Corner> hexagon{first[0], first[1],  first[2],
                                        first[3], second[2], second[3]};
      const scene::Box faces = scene::BlockQuads(x, z);
      double turn = 0;
      for (std::size_t i = 0; i < hexagon.size(); ++i) {
        const Corner& a = hexagon[i];
        const Corner& b = hexagon[(i + 1) % hexagon.size()];
        const Corner& c = hexagon[(i + 2) % hexagon.size()];
        EXPECT_TRUE(IsFaceEdge(faces, a, b)) << "edge " << i;
        const double cross = Cross(OnGround(a), OnGround(b), OnGround(c));
        // Strictly convex, turning one way all around.
        EXPECT_NE(cross, 0) << "corner " << i;
        EXPECT_GE(cross * turn, 0) << "corner " << i;
        turn = cross;
        for (const scene::Quad& face : faces) {
          for (const Corner& corner : face) {
            EXPECT_GE(Cross(OnGround(a), OnGround(b), OnGround(corner)) * cross, -1e-9)
                << "a face's corner outside edge " << i;
          }
        }
      }
    }
  }
}

}  // namespace
