/*
 * Describes each library model as a scene of materials and meshes and passes the finished scenes
 * to a sink. A builder function lists its materials, fills one or more MeshBuilders with lathes,
 * boxes and blobs, and stores what Build returns. Faces refer to materials by name, so the name
 * given to a shape must match one in the scene's list. All dimensions are literals and the noise
 * seeds are fixed, so repeated runs describe the same models.
 */
#include "tools/assetgen/Models.h"
#include "platform/GameFolder.h"

#include "tools/assetgen/MeshKit.h"
#include "tools/assetgen/ModelNames.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// A textured material; the colours matter only where lighting is on.
Material3DS Textured(const std::string& name, const char* texture) {
  return {.name = name,
          .ambient = {0.3f, 0.3f, 0.3f},
          .diffuse = {0.85f, 0.85f, 0.85f},
          .specular = {0.1f, 0.1f, 0.1f},
          .shininess = 0.1f,
          .transparency = 0.0f,
          .texture = texture};
}

// An untextured material whose ambient colour is 40 percent of its diffuse one: a diffuse red of
// 0.42 gives an ambient red of 0.168. It starts out opaque.
Material3DS Plain(const std::string& name, Rgb3DS diffuse, float shininess) {
  return {.name = name,
          .ambient = {diffuse[0] * 0.4f, diffuse[1] * 0.4f, diffuse[2] * 0.4f},
          .diffuse = diffuse,
          .specular = {0.6f, 0.6f, 0.6f},
          .shininess = shininess,
          .transparency = 0.0f,
          .texture = {}};
}

}  // namespace

Scene3DS MakeTree() {
  Scene3DS scene;
  scene.materials = {Textured("Bark", kBarkTexture), Textured("Leaves", kLeavesTexture)};
  MeshBuilder trunk("Trunk");
  // The trunk ends in a point, so it needs no top cap, and its foot stays open against the ground.
  // The tip at 140 is hidden inside the first ball of the crown, which is centred at 150.
  trunk.AddLathe({{15, 0, 0}, {10, 12, 0.2f}, {8, 60, 1.0f}, {6, 130, 2.2f}, {0, 140, 2.4f}}, 0, 0,
                 12, 2.0f, kSmooth1, "Bark", false, false);
  // The crown: a few lumpy balls of leaves around the top of the trunk.
  MeshBuilder crown("Crown");
  const Vec3 lumps[] = {{0, 0, 150}, {-22, 12, 130}, {20, -14, 128}, {6, 20, 175}};
  const float radii[] = {48, 36, 34, 30};
  for (int i = 0; i < 4; ++i) {
    // Each ball has its own seed, 500 to 503, or all four would show the same lumps. The lambda
    // captures it by value.
    const std::uint32_t seed = 500u + static_cast<std::uint32_t>(i);
    crown.AddBlob(
        lumps[i], radii[i], {1.0f, 1.0f, 0.85f}, 10, 16, 3.0f, 2.0f,
        [seed](Vec3 d) { return 0.12f * Lumps(d, seed, 6, 5.0f); }, kSmooth1, "Leaves");
  }
  scene.meshes = {trunk.Build(), crown.Build()};
  return scene;
}

// Builds the pine from a long pointed trunk and four cones threaded on it. A cone reaches 62 above
// its base, so each runs past the base of the next: the first spans 30 to 92 and the second starts
// at 75. The last ends at 212 and covers the trunk's tip at 200.
Scene3DS MakePine() {
  Scene3DS scene;
  scene.materials = {Textured("PineBark", kBarkTexture), Textured("Needles", kNeedlesTexture)};
  MeshBuilder trunk("PineTrunk");
  trunk.AddLathe({{9, 0, 0}, {6, 40, 0.8f}, {0, 200, 3.0f}}, 0, 0, 10, 1.0f, kSmooth1, "PineBark",
                 false, false);
  MeshBuilder boughs("Boughs");
  // Stacked cones, each a little narrower, with a drooping skirt.
  const float bases[] = {30, 75, 115, 150};
  const float widths[] = {52, 42, 32, 22};
  for (int i = 0; i < 4; ++i) {
    const float z = bases[i];
    const float w = widths[i];
    // The first profile point lies 4 above the rim and further in, which forms the underside of
    // the skirt. The bottom cap closes the remaining hole, of radius 15.6 on the widest cone,
    // around the trunk.
    boughs.AddLathe(
        {{w * 0.3f, z + 4, 0}, {w, z, 0.3f}, {w * 0.55f, z + 30, 1.2f}, {0, z + 62, 2.0f}}, 0, 0,
        14, 3.0f, kSmooth1, "Needles", true, false);
  }
  scene.meshes = {trunk.Build(), boughs.Build()};
  return scene;
}

Scene3DS MakeCrateModel() {
  Scene3DS scene;
  scene.materials = {Textured("CrateWood", kCrateTexture)};
  MeshBuilder box("Crate");
  // Half the edge length. The box is a cube of 84 units, about 0.71 of a map cell, and starts at z
  // = 0 so that it stands on the ground.
  constexpr float h = 42.0f;
  box.AddBox({-h, -h, 0}, {h, h, 2 * h}, "CrateWood");
  scene.meshes = {box.Build()};
  return scene;
}

Scene3DS MakeBarrel() {
  Scene3DS scene;
  scene.materials = {Textured("Staves", kBarrelTexture),
                     Plain("Lid", {0.42f, 0.28f, 0.16f}, 0.05f)};
  MeshBuilder barrel("Barrel");
  // Bulging sides; v runs over the whole height once.
  barrel.AddLathe({{25, 0, 0}, {28.5f, 20, 0.25f}, {30, 40, 0.5f}, {28.5f, 60, 0.75f}, {25, 80, 1}},
                  0, 0, 16, 1.0f, kSmooth1, "Staves", false, false);
  MeshBuilder lids("Lids");
  // A narrower closed drum inside the open staves supplies both end discs. Its top lies at 76,
  // which leaves the staves standing 4 units above it as a rim. Both lathes use 16 segments, so
  // their corners line up.
  lids.AddLathe({{25, 0.5f, 0}, {23, 76, 1}}, 0, 0, 16, 1.0f, kFlat, "Lid", true, true);
  scene.meshes = {barrel.Build(), lids.Build()};
  return scene;
}

// Before the bumps the rock reaches 27.3 above and below its centre at 10, so its underside lies
// near -17 and its top near 37. Two layers of lumps are added: broad ones of strength 0.18 and
// finer ones of 0.05, with separate seeds.
Scene3DS MakeRockModel() {
  Scene3DS scene;
  scene.materials = {Textured("Granite", kRockTexture)};
  MeshBuilder rock("Rock");
  // Sunk a little into the ground, wider than high, with knobbly faces.
  rock.AddBlob(
      {0, 0, 10}, 42, {1.1f, 0.9f, 0.65f}, 12, 18, 2.0f, 1.0f,
      [](Vec3 d) { return 0.18f * Lumps(d, 601, 8, 4.0f) + 0.05f * Lumps(d, 602, 8, 11.0f); },
      kSmooth1, "Granite");
  scene.meshes = {rock.Build()};
  return scene;
}

// The shaft runs exactly from the top of the plinth at 12 to the underside of the capital at 160.
// Both blocks are wider than its ends and hide them, so it has no caps. The blocks are shaded flat
// and the shaft smoothly.
Scene3DS MakePillar() {
  Scene3DS scene;
  scene.materials = {Textured("Marble", kMarbleTexture)};
  MeshBuilder blocks("PlinthAndCapital");
  blocks.AddBox({-26, -26, 0}, {26, 26, 12}, "Marble");
  blocks.AddBox({-28, -28, 160}, {28, 28, 172}, "Marble");
  MeshBuilder shaft("Shaft");
  // A gently tapering shaft with a rounded foot and neck.
  shaft.AddLathe({{21, 12, 0},
                  {18, 18, 0.1f},
                  {17, 30, 0.2f},
                  {15, 148, 1.6f},
                  {16.5f, 153, 1.7f},
                  {20, 160, 1.8f}},
                 0, 0, 20, 2.0f, kSmooth1, "Marble", false, false);
  scene.meshes = {blocks.Build(), shaft.Build()};
  return scene;
}

// Stacks the post, a globe and a small roof. The globe spans 209 to 237, so it dips slightly into
// the post's top at 210 and the roof's base at 236 and leaves no gap. Texture v stays 0 in the
// iron profiles because that material has no texture.
Scene3DS MakeLampPost() {
  Scene3DS scene;
  Material3DS glass = Plain("Glass", {1.0f, 0.95f, 0.7f}, 0.9f);
  // Drawn in its ambient colour through blending, so the ambient colour is the glass colour.
  glass.ambient = {1.0f, 0.93f, 0.62f};
  glass.transparency = 0.45f;
  scene.materials = {Plain("Iron", {0.16f, 0.17f, 0.19f}, 0.4f), glass};
  MeshBuilder post("Post");
  post.AddLathe(
      {{16, 0, 0}, {16, 6, 0}, {9, 16, 0}, {5, 26, 0}, {4, 200, 0}, {7, 206, 0}, {12, 210, 0}}, 0,
      0, 12, 1.0f, kSmooth2, "Iron", false, true);
  // A little roof over the globe.
  post.AddLathe({{14, 236, 0}, {3, 246, 0}, {0, 252, 0}}, 0, 0, 12, 1.0f, kSmooth2, "Iron", true,
                false);
  MeshBuilder globe("Globe");
  // A bump of 0 everywhere leaves a plain sphere.
  globe.AddBlob(
      {0, 0, 223}, 14, {1, 1, 1}, 10, 14, 1.0f, 1.0f, [](Vec3) { return 0.0f; }, kSmooth1, "Glass");
  // The glass comes last so that blending sees the post behind it.
  scene.meshes = {post.Build(), globe.Build()};
  return scene;
}

// Builds the scenes one by one, each under its file name in the object folder. If a builder
// throws, the models before it have already been handed over and the later ones are not made.
void GenerateModels(const AssetSink& sink) {
  const std::string folder = std::string(platform::kObjectFolder) + "/";
  sink.model(folder + kTreeModel, MakeTree());
  sink.model(folder + kPineModel, MakePine());
  sink.model(folder + kCrateModel, MakeCrateModel());
  sink.model(folder + kBarrelModel, MakeBarrel());
  sink.model(folder + kRockModel, MakeRockModel());
  sink.model(folder + kPillarModel, MakePillar());
  sink.model(folder + kLampModel, MakeLampPost());
}

}  // namespace assetgen
