#pragma once

// Scatter: a share of the free floor cells of an area become bombable blocks, and items hide
// under a share of the new blocks. A cell and its images under the symmetry get the same choice,
// so a symmetric map stays symmetric, and the cells near a start point stay free. The plan is made
// on the map as it stands and written in one go, so that the editor can run it as one step:
//
//   TScatterSettings settings;
//   settings.Texture = "06_crate";
//   settings.Seed = 7;
//   ApplyScatter(map, PlanScatter(map, settings));
//
// Free floor cells are floor with no object and nothing special on them; blocks, water, empty
// cells, objects, start points and items are never touched.

#include "game/Fairness.h"
#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How much a scatter fills; the editor's tool and the generator offer the same.
struct TScatterShares {
  double Density = 0.7;  // D: share of the free floor cells that become bombable blocks, 0 to 1
  double Items = 0.2;    // S: share of the new blocks with an item under them, 0 to 1
  // How the items split over bomb, range, speed and skull; not all 0 while S is above 0.
  std::array<std::uint32_t, kItemKinds> ItemWeights{4, 3, 3, 0};
  // K: cells within this many steps over floor from a start point stay free.
  std::int32_t SafeSteps = 2;
};

// Cells from Left to Right in x and from Top to Bottom in z, both included.
struct TScatterArea {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = -1;
  std::int32_t Bottom = -1;
};

struct TScatterSettings {
  TScatterShares Shares;
  std::string Texture;  // of the new blocks
  TSymmetry Symmetry = TSymmetry::Off;
  // Also the images across both diagonals; with FourWay or Rotate90 all eight images of the square.
  bool Diagonals = false;
  std::uint64_t Seed = 0;
  std::optional<TScatterArea> Area;  // none: the playfield inside the border
};

struct TScatterCell {
  TCellPos At;
  std::uint8_t Special = special::kNone;  // the item under the new block, or none
};

struct TScatterPlan {
  std::string Texture;
  std::vector<TScatterCell> Cells;  // the new bombable blocks
  std::int64_t FreeCells = 0;       // the free floor cells the area and their images offered
  std::int64_t Items = 0;           // new blocks with an item
};

// Raises std::invalid_argument for shares outside 0 to 1, items without any weight or a negative K.
TScatterPlan PlanScatter(const TMap& map, const TScatterSettings& settings);

// Writes the plan's blocks: bombable, the plan's texture, the item under each.
void ApplyScatter(TMap& map, const TScatterPlan& plan);
// Writes one of them into its cell `field`, for callers that reach the cells one by one.
void ApplyScatterCell(TFieldType& field, const TScatterPlan& plan, const TScatterCell& cell);
