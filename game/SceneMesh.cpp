/*
 * Turns the cells of one chunk into a single vertex list and the groups that index it. Build walks
 * the cells once: ground and opaque block tops only get a label, while block sides, decorations
 * and the other tops become quads at once. JoinRuns then merges equal labels along x into
 * polygons, which has to wait until the whole chunk is labelled. All geometry collects in
 * mPending, one list for each mix of layer, state, mode and facing, and is joined end to end last.
 */
#include "game/SceneMesh.h"

#include "game/SceneGeometry.h"
#include "game/SceneRenderer.h"
#include "models3ds/FusewickLoad3DS.h"

#include <algorithm>
#include <cstddef>

namespace scene::detail {
namespace {

bool IsBlock(const TCellContent& cell) {
  return cell.present &&
         (cell.fieldType == fieldtype::kBlock || cell.fieldType == fieldtype::kBombable);
}

// The cells of one layer joined into runs along x, row by row, within a chunk: `label` names the
// state of a cell that can join one (-1: none), `run` the run a cell is part of.
constexpr std::size_t kCells = static_cast<std::size_t>(kChunkSide) * kChunkSide;

// One layer's bookkeeping. A label is an index into that layer's list of states, a run an index
// into the runs JoinRuns finds. Two stretches with the same label but a gap between them are
// different runs.
struct TRuns {
  std::array<int, kCells> label;
  std::array<int, kCells> run;
  TRuns() {
    label.fill(-1);
    run.fill(-1);
  }
  static std::size_t At(std::int32_t i, std::int32_t k) { return ChunkSlot(i, k); }
};

// Serves a single Build call, since mPending is not cleared and a second call would add the
// geometry again. It keeps references to the cells and to the opacity function, so both must
// outlive it.
class TMeshBuilder {
 public:
  TMeshBuilder(const std::vector<TCellContent>& cells, std::int32_t chunkX, std::int32_t chunkZ,
               std::int32_t size, const std::function<bool(TextureKey)>& opaque)
      : mCells(cells),
        mX0(chunkX * kChunkSide),
        mZ0(chunkZ * kChunkSide),
        mWidth(std::min(kChunkSide, size - mX0)),
        mDepth(std::min(kChunkSide, size - mZ0)),
        mOpaque(opaque) {}

  TChunkMesh Build();

 private:
  // Cells add to many groups in turn, so each group grows its own list until Build can lay them
  // out as unbroken ranges.
  struct TPending {
    Layer layer;
    TDrawState state;
    GLenum mode;
    Facing facing;
    std::vector<GLfloat> vertices;
  };

  const TCellContent& Cell(std::int32_t i, std::int32_t k) const {
    return mCells[ChunkSlot(mX0 + i, mZ0 + k)];
  }
  // The bounds test comes first because Cell does not check. A neighbour in the next chunk counts
  // as outside, so the mesh depends on this chunk's cells alone.
  bool Inside(std::int32_t i, std::int32_t k) const {
    return i >= 0 && i < mWidth && k >= 0 && k < mDepth && Cell(i, k).present;
  }
  // Applied before states are compared or labelled, so that equal textures fall into one group.
  // Callers also read alphaTest as "not opaque".
  TDrawState WithAlphaTest(TDrawState state) const {
    state.alphaTest = !mOpaque(state.texture);
    return state;
  }
  std::vector<GLfloat>& Group(Layer layer, const TDrawState& state, GLenum mode, Facing facing);
  static void AddCorner(std::vector<GLfloat>& out, const Corner& c) {
    out.insert(out.end(), {c.s, c.t, c.x, c.y, c.z});
  }
  void AddQuad(Layer layer, const TDrawState& state, Facing facing, const Quad& quad) {
    std::vector<GLfloat>& out = Group(layer, state, GL_QUADS, facing);
    for (const Corner& c : quad) {
      AddCorner(out, c);
    }
  }
  // Gives each labelled cell its run and draws every run at height `y`.
  void JoinRuns(TRuns& runs, const std::vector<TDrawState>& states, Layer layer, float y);
  // The corners a run from i0 to i1 needs along its edge towards row `acrossRow`: its ends, and
  // every point where the cells across are not one run.
  std::vector<std::int32_t> EdgePoints(const TRuns& runs, std::int32_t i0, std::int32_t i1,
                                       std::int32_t acrossRow) const;
  // The run from i0 in row k at height y, with corners at `near` along z and `far` along z + 1.
  void AddRun(std::vector<GLfloat>& out, std::int32_t i0, std::int32_t k, float y,
              const std::vector<std::int32_t>& near, const std::vector<std::int32_t>& far) const;
  void AddBlockSides(std::int32_t i, std::int32_t k, const TCellContent& cell, const Box& box);

  const std::vector<TCellContent>& mCells;
  // Width and depth shrink at the map's far edge: with a chunk side of 16 and a map of 20, chunk 1
  // starts at 16 and is 4 cells wide.
  const std::int32_t mX0, mZ0, mWidth, mDepth;
  const std::function<bool(TextureKey)>& mOpaque;
  std::vector<TPending> mPending;
};

// Finds the matching group or appends a new one. The returned reference holds only until the next
// call, because an append can move every pending group.
std::vector<GLfloat>& TMeshBuilder::Group(Layer layer, const TDrawState& state, GLenum mode,
                                          Facing facing) {
  for (TPending& pending : mPending) {
    if (pending.layer == layer && pending.state == state && pending.mode == mode &&
        pending.facing == facing) {
      return pending.vertices;
    }
  }
  mPending.push_back({layer, state, mode, facing, {}});
  return mPending.back().vertices;
}

std::vector<std::int32_t> TMeshBuilder::EdgePoints(const TRuns& runs, std::int32_t i0,
                                                   std::int32_t i1, std::int32_t acrossRow) const {
  std::vector<std::int32_t> points{i0};
  const bool border = acrossRow < 0 || acrossRow >= mDepth;
  for (std::int32_t p = i0 + 1; p < i1; ++p) {
    const int left = border ? -1 : runs.run[TRuns::At(p - 1, acrossRow)];
    const int right = border ? -1 : runs.run[TRuns::At(p, acrossRow)];
    // Two unlabelled neighbours both read -1 but still need a corner between them, hence the
    // separate test. For a run from 2 to 6, if cells 2 and 3 across are one run and 4 and 5
    // another, the points are 2, 4, 6; if the cells across have no run, they are 2, 3, 4, 5, 6.
    if (left < 0 || left != right) {
      points.push_back(p);
    }
  }
  points.push_back(i1);
  return points;
}

void TMeshBuilder::AddRun(std::vector<GLfloat>& out, std::int32_t i0, std::int32_t k, float y,
                          const std::vector<std::int32_t>& near,
                          const std::vector<std::int32_t>& far) const {
  const float z = static_cast<float>(mZ0 + k);
  // As the cells' own squares: s grows with x from the run's first cell, t is 1 at z and 0 at
  // z + 1.
  const auto corner = [&](std::int32_t i, bool farSide) {
    return Corner{static_cast<float>(mX0 + i), y, farSide ? z + 1 : z, static_cast<float>(i - i0),
                  farSide ? 0.0f : 1.0f};
  };
  // Two rows of corners zipped into triangles, each turned counter-clockwise seen from above.
  std::size_t n = 0;
  std::size_t f = 0;
  // Each step moves on along the edge whose next corner comes first, the near one on a tie, and
  // emits one triangle. Near {0, 3} and far {0, 1, 3} give three: far 0-1 with near 0, near 0-3
  // with far 1, far 1-3 with near 3. Both lists hold at least the run's two ends.
  while (n + 1 < near.size() || f + 1 < far.size()) {
    if (f + 1 == far.size() || (n + 1 < near.size() && near[n + 1] <= far[f + 1])) {
      AddCorner(out, corner(near[n + 1], false));
      AddCorner(out, corner(near[n], false));
      AddCorner(out, corner(far[f], true));
      ++n;
    } else {
      AddCorner(out, corner(far[f], true));
      AddCorner(out, corner(far[f + 1], true));
      AddCorner(out, corner(near[n], false));
      ++f;
    }
  }
}

void TMeshBuilder::JoinRuns(TRuns& runs, const std::vector<TDrawState>& states, Layer layer,
                            float y) {
  struct TRun {
    std::int32_t i0, i1, k;
  };
  std::vector<TRun> found;
  for (std::int32_t k = 0; k < mDepth; ++k) {
    // Labels 0 0 1 -1 0 give the runs 0 to 2, 2 to 3 and 4 to 5, with the end exclusive. The last
    // has label 0 again but its own run number.
    for (std::int32_t i = 0; i < mWidth;) {
      const int label = runs.label[TRuns::At(i, k)];
      std::int32_t end = i + 1;
      if (label >= 0) {
        while (end < mWidth && runs.label[TRuns::At(end, k)] == label) {
          ++end;
        }
        for (std::int32_t j = i; j < end; ++j) {
          runs.run[TRuns::At(j, k)] = static_cast<int>(found.size());
        }
        found.push_back({i, end, k});
      }
      i = end;
    }
  }
  // A second loop, because EdgePoints also reads the row after the run's own, which must have its
  // run numbers by then.
  for (const TRun& run : found) {
    const int label = runs.label[TRuns::At(run.i0, run.k)];
    const TDrawState& state = states[static_cast<std::size_t>(label)];
    // Build labels only opaque tops, so their own block hides them from below and they can carry a
    // facing.
    const Facing facing = layer == Layer::Block ? Facing::Up : Facing::Any;
    AddRun(Group(layer, state, GL_TRIANGLES, facing), run.i0, run.k, y,
           EdgePoints(runs, run.i0, run.i1, run.k - 1),
           EdgePoints(runs, run.i0, run.i1, run.k + 1));
  }
}

void TMeshBuilder::AddBlockSides(std::int32_t i, std::int32_t k, const TCellContent& cell,
                                 const Box& box) {
  const TDrawState state = WithAlphaTest(BlockState(cell.cellTexture));
  const bool opaque = !state.alphaTest;
  // The box's sides in order: z + 1, z, x, x + 1.
  constexpr std::array<Facing, 4> kFacings = {Facing::PlusZ, Facing::MinusZ, Facing::MinusX,
                                              Facing::PlusX};
  constexpr std::array<std::array<std::int32_t, 2>, 4> kSteps = {
      {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  // kFacings, kSteps and the box share one order of sides; box[0] is the top, hence side + 1. A
  // side goes only if both blocks are opaque, since a see-through texture on either would reveal
  // it.
  for (std::size_t side = 0; side < 4; ++side) {
    const std::int32_t ni = i + kSteps[side][0];
    const std::int32_t nk = k + kSteps[side][1];
    if (opaque && Inside(ni, nk) && IsBlock(Cell(ni, nk)) && mOpaque(Cell(ni, nk).cellTexture)) {
      continue;
    }
    AddQuad(Layer::Block, state, opaque ? kFacings[side] : Facing::Any, box[side + 1]);
  }
}

TChunkMesh TMeshBuilder::Build() {
  TChunkMesh mesh;
  TRuns ground;
  TRuns tops;
  std::vector<TDrawState> groundStates;
  std::vector<TDrawState> topStates;
  // Returns the index of an equal state, adding it if new, so equal labels mean equal GL state and
  // cells may join.
  const auto labelOf = [](std::vector<TDrawState>& states, const TDrawState& state) {
    const auto found = std::find(states.begin(), states.end(), state);
    if (found != states.end()) {
      return static_cast<int>(found - states.begin());
    }
    states.push_back(state);
    return static_cast<int>(states.size() - 1);
  };
  for (std::int32_t i = 0; i < mWidth; ++i) {
    for (std::int32_t k = 0; k < mDepth; ++k) {
      const TCellContent& cell = Cell(i, k);
      if (!cell.present) {
        continue;
      }
      const std::int32_t x = mX0 + i;
      const std::int32_t z = mZ0 + k;
      // Fixed arguments (full pass, no selection mode, objects shown) keep the mesh independent of
      // the current pass and settings.
      const CellElements elements = ElementsOf(cell.fieldType, cell.special, !cell.object.empty(),
                                               ScenePass::Full, false, true);
      if (elements.ground) {
        ground.label[TRuns::At(i, k)] =
            labelOf(groundStates, WithAlphaTest(GroundState(cell.cellTexture)));
      }
      if (elements.block) {
        const TDrawState state = WithAlphaTest(BlockState(cell.cellTexture));
        const Box box = BlockQuads(x, z);
        if (cell.fieldType == fieldtype::kBlock && !state.alphaTest) {
          tops.label[TRuns::At(i, k)] = labelOf(topStates, state);
        } else {
          // A top with holes can be seen from behind through its own block, so it must not be left
          // out by facing.
          AddQuad(Layer::Block, state, state.alphaTest ? Facing::Any : Facing::Up, box[0]);
        }
        AddBlockSides(i, k, cell, box);
      }
      // A cell that names an object but has no model index gets no entry. One order-dependent
      // object marks the whole chunk.
      if (elements.object && cell.model >= 0) {
        mesh.objects.push_back({x, z});
        mesh.orderDependent = mesh.orderDependent || ObjectDependsOnOrder(cell.model);
      }
      if (elements.overlay) {
        AddQuad(Layer::Overlay, WithAlphaTest(OverlayState()), Facing::Any,
                FlatSquare(x, kBlockHeight, z));
      }
      if (elements.marker) {
        AddQuad(Layer::Marker, WithAlphaTest(MarkerState(cell.special)), Facing::Any,
                FlatSquare(x, 0, z));
      }
      if (elements.itemBox) {
        const TDrawState state = WithAlphaTest(ItemState(cell.special));
        for (const Quad& quad : ItemBoxQuads(x, z)) {
          AddQuad(Layer::Item, state, Facing::Any, quad);
        }
      }
    }
  }
  // These calls can create groups after those of the quads, so mesh.groups is in order of
  // creation, not sorted by layer.
  JoinRuns(ground, groundStates, Layer::Ground, 0);
  JoinRuns(tops, topStates, Layer::Block, kBlockHeight);
  for (const TPending& pending : mPending) {
    // Positions count vertices, not floats: with 40 floats already in the list, a group of 60
    // floats gets first = 8 and count = 12.
    const auto first = static_cast<GLint>(mesh.vertices.size() / kMeshFloatsPerVertex);
    const auto count = static_cast<GLsizei>(pending.vertices.size() / kMeshFloatsPerVertex);
    mesh.groups.push_back(
        {pending.layer, pending.state, pending.mode, pending.facing, first, count});
    mesh.vertices.insert(mesh.vertices.end(), pending.vertices.begin(), pending.vertices.end());
  }
  return mesh;
}

}  // namespace

bool ObjectDependsOnOrder(int model) {
  // An index outside Models, such as -1 for no model, has nothing to draw and so no dependence.
  if (model < 0 || static_cast<std::size_t>(model) >= Models.size()) {
    return false;
  }
  const TModel3DS& shape = Models[static_cast<std::size_t>(model)];
  // Low[2] is read as the model's lowest height, with the ground at 0.
  return shape.Translucent || shape.Low[2] < 0;
}

TChunkMesh BuildChunkMesh(const std::vector<TCellContent>& cells, std::int32_t chunkX,
                          std::int32_t chunkZ, std::int32_t size,
                          const std::function<bool(TextureKey)>& opaque) {
  return TMeshBuilder(cells, chunkX, chunkZ, size, opaque).Build();
}

}  // namespace scene::detail
