// The pick on the CPU: the selection pass's hit records, computed from the geometry that pass draws
// for each cell the pick region can meet, in the pass's own order.
#include "game/ViewPick.h"

#include "game/FusewickMapOps.h"
#include "game/Matrix4.h"
#include "game/SceneCells.h"
#include "game/SceneRenderer.h"
#include "game/ViewPickDepth.h"
#include "models3ds/FusewickLoad3DS.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Every record holds one name: a name count, two depths and the name.
constexpr int kBufferRecords = TViewPick::kBufferWords / 4;

// The hit records as the library writes them: a record for a name whenever something was hit
// since the name was loaded, its depth the nearest of those hits. Only the nearest record and the
// number of records are kept.
class THitRecords {
 public:
  void LoadName(std::int32_t name) {
    Flush();
    mName = name;
  }
  void Hit(std::optional<float> depth) {
    if (!depth) {
      return;
    }
    mHit = true;
    if (*depth < mNearest) {
      mNearest = *depth;
    }
  }
  std::int32_t Name() const { return mName; }
  // The name of the record with the smallest depth, the earlier one on a tie; -1 for no record
  // or for more records than the selection buffer holds.
  std::int32_t Finish() {
    Flush();
    return mRecords > kBufferRecords ? -1 : mBestName;
  }

 private:
  void Flush() {
    if (!mHit) {
      return;
    }
    ++mRecords;
    const std::uint32_t depth = HitRecordDepth(mNearest);
    if (mBestName < 0 || depth < mBestDepth) {
      mBestName = mName;
      mBestDepth = depth;
    }
    mHit = false;
    mNearest = 1.0f;
  }

  std::int32_t mName = 0;  // the pick pushes name 0 before the scene loads its own
  bool mHit = false;
  float mNearest = 1.0f;
  int mRecords = 0;
  std::int32_t mBestName = -1;
  std::uint32_t mBestDepth = 0;
};

using scene::Matrix4d;

std::optional<Matrix4d> Inverse(const TPickMatrix::Values& values) {
  Matrix4d m{};
  std::copy(values.begin(), values.end(), m.begin());
  return scene::InverseMatrix(m);
}

struct TCellRange {
  std::int32_t xLow = 0;
  std::int32_t xHigh = -1;
  std::int32_t zLow = 0;
  std::int32_t zHigh = -1;
};

struct TPoint {
  double x, y, z;
};

// The cells whose geometry can meet the view volume of `mvp`: the volume's part between the
// lowest and the highest geometry, seen from above, widened by what reaches beyond a cell.
TCellRange CandidateCells(const TPickMatrix& mvp, std::int32_t size,
                          const scene::detail::TCellReach& reach) {
  const TCellRange all{0, size - 1, 0, size - 1};
  const std::optional<Matrix4d> inverse = Inverse(mvp.Get());
  if (!inverse) {
    return all;
  }
  // The volume's corners, a little wider than the pick region so that rounding cannot matter.
  constexpr double kWide = 1.01;
  std::array<TPoint, 8> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double ndc[4] = {(i & 1) != 0 ? kWide : -kWide, (i & 2) != 0 ? kWide : -kWide,
                           (i & 4) != 0 ? 1.0 : -1.0, 1.0};
    double p[4] = {};
    for (std::size_t row = 0; row < 4; ++row) {
      for (std::size_t k = 0; k < 4; ++k) {
        p[row] += (*inverse)[k * 4 + row] * ndc[k];
      }
    }
    if (!(p[3] > 0) || !std::isfinite(p[0] / p[3])) {
      return all;
    }
    corners[i] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
  }
  double xMin = std::numeric_limits<double>::infinity();
  double xMax = -xMin;
  double zMin = xMin;
  double zMax = -xMin;
  const auto take = [&](const TPoint& p) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    zMin = std::min(zMin, p.z);
    zMax = std::max(zMax, p.z);
  };
  // Every edge of the volume, cut to the heights the geometry spans.
  for (std::size_t from = 0; from < corners.size(); ++from) {
    for (const std::size_t bit : {1u, 2u, 4u}) {
      const std::size_t to = from | bit;
      if (to == from) {
        continue;
      }
      const TPoint& a = corners[from];
      const TPoint& b = corners[to];
      double t0 = 0;
      double t1 = 1;
      const double dy = b.y - a.y;
      if (dy == 0) {
        if (a.y < reach.low || a.y > reach.high) {
          continue;
        }
      } else {
        const double tLow = (reach.low - a.y) / dy;
        const double tHigh = (reach.high - a.y) / dy;
        t0 = std::max(t0, std::min(tLow, tHigh));
        t1 = std::min(t1, std::max(tLow, tHigh));
        if (t0 > t1) {
          continue;
        }
      }
      for (const double t : {t0, t1}) {
        take({a.x + t * (b.x - a.x), 0, a.z + t * (b.z - a.z)});
      }
    }
  }
  if (!(xMin <= xMax)) {
    return {};
  }
  const auto cell = [size](double v) {
    return static_cast<std::int32_t>(std::clamp(std::floor(v), -1.0, static_cast<double>(size)));
  };
  TCellRange range{cell(xMin - reach.overhang), cell(xMax + reach.overhang),
                   cell(zMin - reach.overhang), cell(zMax + reach.overhang)};
  range.xLow = std::max(range.xLow, 0);
  range.zLow = std::max(range.zLow, 0);
  range.xHigh = std::min(range.xHigh, size - 1);
  range.zHigh = std::min(range.zHigh, size - 1);
  return range;
}

bool HasCell(const TMap& map, std::int32_t x, std::int32_t z) {
  return z < static_cast<std::int32_t>(map.Fields[static_cast<std::size_t>(x)].size());
}

// The name the pass loads last: explosions drawn after the cells go into its record.
std::optional<std::int32_t> LastCellName(const TMap& map) {
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  for (std::int32_t x = 0; x < size; ++x) {
    if (HasCell(map, x, 0)) {
      return scene::CellSelectionName(size, x, 0);
    }
  }
  return std::nullopt;
}

std::optional<float> NearestBoxDepth(const TPickMatrix& mvp, const scene::Box& box) {
  std::optional<float> nearest;
  for (const scene::Quad& quad : box) {
    nearest = Nearer(nearest, NearestQuadDepth(mvp, quad));
  }
  return nearest;
}

// A model as its display list draws it, placed on cell (x, z).
std::optional<float> NearestObjectDepth(const TPickMatrix& projection, const TPickMatrix& modelView,
                                        const std::string& name, std::int32_t x, std::int32_t z) {
  const int index = FindModel(name);
  if (index < 0) {
    return std::nullopt;
  }
  const TModel3DS& model = Models[static_cast<std::size_t>(index)];
  TPickMatrix placed = modelView;
  scene::PlaceObject(placed, x, z);
  OrientModel(placed);
  const TPickMatrix mvp = projection * placed;
  // The box first: most objects near the pointer lie beside the pick region.
  unsigned outsideAll = ~0u;
  for (std::size_t i = 0; i < 8; ++i) {
    const float cx = (i & 1) != 0 ? model.High[0] : model.Low[0];
    const float cy = (i & 2) != 0 ? model.High[1] : model.Low[1];
    const float cz = (i & 4) != 0 ? model.High[2] : model.Low[2];
    outsideAll &= TransformCorner(mvp, cx, cy, cz).outside;
  }
  if (outsideAll != 0) {
    return std::nullopt;
  }
  std::optional<float> nearest;
  const std::vector<TAffineVector>& corners = model.Triangles;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const auto corner = [&](std::size_t k) {
      return TransformCorner(mvp, corners[k][0], corners[k][1], corners[k][2]);
    };
    nearest = Nearer(nearest, NearestDepth(corner(i), corner(i + 1), corner(i + 2)));
  }
  return nearest;
}

struct TPassMatrices {
  const TPickMatrix& projection;
  const TPickMatrix& modelView;
  TPickMatrix mvp;
};

// Everything the pass draws for cell (x, z) under its name, in the renderer's order.
std::optional<float> NearestCellDepth(const TFieldType& cell, std::int32_t x, std::int32_t z,
                                      ScenePass pass, const TPassMatrices& matrices) {
  const scene::CellElements elements = scene::ElementsOf(cell, pass, true, ShowObjects);
  const TPickMatrix& mvp = matrices.mvp;
  std::optional<float> nearest;
  if (elements.ground) {
    nearest = NearestQuadDepth(mvp, scene::GroundQuad(x, z));
  } else if (elements.block) {
    nearest = NearestBoxDepth(mvp, scene::BlockQuads(x, z));
  } else if (elements.pickSquare) {
    nearest = NearestQuadDepth(mvp, scene::PickSquare(x, z));
  }
  if (elements.object) {
    nearest = Nearer(
        nearest, NearestObjectDepth(matrices.projection, matrices.modelView, cell.Object, x, z));
  }
  if (elements.overlay) {
    nearest = Nearer(nearest, NearestQuadDepth(mvp, scene::FlatSquare(x, scene::kBlockHeight, z)));
  }
  if (elements.marker) {
    nearest = Nearer(nearest, NearestQuadDepth(mvp, scene::FlatSquare(x, 0, z)));
  }
  if (elements.itemBox) {
    nearest = Nearer(nearest, NearestBoxDepth(mvp, scene::ItemBoxQuads(x, z)));
  }
  return nearest;
}

std::optional<float> NearestExplosionDepth(std::int32_t x, std::int32_t z,
                                           const TPassMatrices& matrices) {
  TPickMatrix placed = matrices.modelView;
  scene::PlaceExplosion(placed, x, z);
  return NearestQuadDepth(matrices.projection * placed, scene::ExplosionQuad(0));
}

bool IsExploding(const TFieldType& cell) {
  return cell.Special == special::kExplosionFirstHalf ||
         cell.Special == special::kExplosionSecondHalf;
}

// One DrawMap call of the selection pass.
void HitPass(const TMap& map, const scene::PassCall& call, const TPickMatrix& projection,
             const TPickMatrix& camera, const scene::detail::TCellReach& reach,
             THitRecords& records) {
  if (map.Fields.empty()) {
    return;
  }
  TPickMatrix modelView = camera;
  if (call.mirrored) {
    modelView.Scale(1, -1, 1);
  }
  const TPassMatrices matrices{projection, modelView, projection * modelView};
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  const TCellRange range = CandidateCells(matrices.mvp, size, reach);
  bool lastLoaded = false;
  const std::optional<std::int32_t> lastName = LastCellName(map);
  for (std::int32_t x = range.xHigh; x >= range.xLow; --x) {
    for (std::int32_t z = range.zHigh; z >= range.zLow; --z) {
      if (!HasCell(map, x, z)) {
        continue;
      }
      const std::int32_t name = scene::CellSelectionName(size, x, z);
      records.LoadName(name);
      lastLoaded = lastName && name == *lastName;
      const TFieldType& cell = FieldAt(map, x, z);
      records.Hit(NearestCellDepth(cell, x, z, call.pass, matrices));
    }
  }
  if (!lastName) {
    return;
  }
  if (!lastLoaded) {
    records.LoadName(*lastName);
  }
  if (!scene::DrawsExplosions(call.pass)) {
    return;
  }
  for (std::int32_t x = range.xHigh; x >= range.xLow; --x) {
    for (std::int32_t z = range.zHigh; z >= range.zLow; --z) {
      if (HasCell(map, x, z) && IsExploding(FieldAt(map, x, z))) {
        records.Hit(NearestExplosionDepth(x, z, matrices));
      }
    }
  }
}

}  // namespace

std::int32_t PickCellName(const TMap& map, const TViewCamera& camera, int x, int y, int width,
                          int height) {
  if (width <= 0 || height <= 0) {
    return -1;
  }
  const GLint viewport[4] = {0, 0, width, height};
  TPickMatrix projection;
  ApplyPickProjection(projection, x, y, width, height, viewport, camera);
  TPickMatrix view;
  ApplyViewCamera(view, camera, static_cast<std::int32_t>(map.Fields.size()));
  const scene::detail::TCellReach reach = scene::detail::ReachOfCells();
  THitRecords records;
  for (const scene::PassCall& call : scene::FramePassesWithoutShadows(map)) {
    HitPass(map, call, projection, view, reach, records);
  }
  return records.Finish();
}
