// The batched drawing of a render-mode pass. Only the chunks of cells that can show in the view
// are drawn. Those the view clips nothing of come from their static meshes (SceneStatic.h) and,
// in the shadow pass, from the prepared shadows (SceneShadows.h, SceneObjectShadows.h); the rest
// have their quads grouped by what they are drawn with and sent as vertex arrays. The groups are
// drawn in an order that gives the pixels of the cell-by-cell drawing:
//  - Passes 0, 1 and 3 draw layer by layer: grounds, blocks, item boxes, markers, overlays.
//    Grounds write no depth and lie below everything else of the pass; blocks, boxes and markers
//    are opaque; an overlay is blended only over its own block's top, which lies above anything
//    of another cell drawn there. So no pixel depends on the order of two cells.
//  - An object above the ground and without translucent materials waits to the end of its run of
//    cells: it meets the rest through the depth test alone. Any other object ends the run and is
//    drawn in its place, as its pixels may depend on the order.
//  - The shadow pass draws every shadow in one colour, and the stencil lets the first one
//    at a pixel through, whichever it is; markers, which it draws textured, end the run.
//  - The mirrored copy is blended throughout and is drawn in the cell-by-cell order.
// A cell the library may clip is drawn on its own, as the cell-by-cell drawing draws it: Mesa's
// software driver sends a draw with any clipped triangle through another path, whose rounding
// can move the edges of the draw's other triangles by a pixel.
#include "game/SceneBatches.h"

#include "game/SceneDetail.h"
#include "game/SceneModels.h"
#include "game/SceneObjectShadows.h"
#include "game/SceneQuadGroups.h"
#include "game/SceneShadows.h"
#include "game/SceneStatic.h"

#include "models3ds/FusewickLoad3DS.h"
#include "render/OpenGLStateCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scene::detail {
namespace {

using render::BlendMode;

// What is kept between frames: the cells' content, the groups' storage, the chunks' meshes and
// the prepared shadows.
struct TBatchStore {
  TCellCache cells;
  TQuadGroups groups;
  TStaticChunks meshes;
  TShadowRegions shadows;
  TObjectShadows objectShadows;
  TModelBuffers models;
  std::vector<TObjectShadows::TChunkPlace> objectChunks;
  std::vector<bool> visible;   // a chunk column after the other
  std::vector<bool> inside;    // wholly inside the view: nothing of it is clipped
  std::vector<bool> fromMesh;  // drawn from its static mesh in this pass
  std::vector<TStaticChunks::TChunkPlace> meshChunks;
  // Set by a pass without the shadow matrix, for the shadow pass that follows it in the frame:
  // the near plane lies above every block (see TShadowRegions::Draw).
  bool nearAboveBlocks = false;
  render::GLStateCache state;
};

TBatchStore& Store() {
  static TBatchStore store;
  return store;
}

std::int32_t Chunks(std::int32_t size) { return (size + kChunkSide - 1) / kChunkSide; }

// The chunk of the cell named PickedName, which is drawn untextured; none without one.
std::optional<std::array<std::int32_t, 2>> PickedChunk(std::int32_t size) {
  if (PickedName < 0 || size == 0 || PickedName / size >= size) {
    return std::nullopt;
  }
  return std::array<std::int32_t, 2>{(size - 1 - PickedName / size) / kChunkSide,
                                     (size - 1 - PickedName % size) / kChunkSide};
}

}  // namespace

TPassBatches::TPassBatches(TMap& map, ScenePass pass, bool mirrored)
    : mMap(map),
      mPass(pass),
      mMirrored(mirrored),
      mSize(MapSize(map)),
      mChunks(Chunks(mSize)),
      // The mirrored copy is blended throughout; shadows under water take the caustics, which
      // could make two shadows differ.
      mInOrder(mirrored || (pass == ScenePass::Shadow && map.UnderWater)),
      mVolume(TViewVolume::Current()),
      mEye(mVolume.Eye()),
      mCullBlocks(!mInOrder && mEye && (*mEye)[1] > 0),
      mReach(ReachOfCells()) {
  TBatchStore& store = Store();
  const auto chunkCount = static_cast<std::size_t>(mChunks) * static_cast<std::size_t>(mChunks);
  store.visible.assign(chunkCount, false);
  store.inside.assign(chunkCount, false);
  for (std::int32_t chunkX = 0; chunkX < mChunks; ++chunkX) {
    for (std::int32_t chunkZ = 0; chunkZ < mChunks; ++chunkZ) {
      const auto [low, high] = Bounds(chunkX * kChunkSide, chunkZ * kChunkSide,
                                      std::min(mSize, (chunkX + 1) * kChunkSide),
                                      std::min(mSize, (chunkZ + 1) * kChunkSide));
      if (mVolume.MayShow(low, high)) {
        const auto chunk = ChunkIndex(chunkX, chunkZ);
        store.visible[chunk] = true;
        store.inside[chunk] = mVolume.Contains(low, high);
        store.cells.Chunk(map, chunkX, chunkZ);
        mSolidInView = mSolidInView && store.cells.Solid(chunkX, chunkZ);
      }
    }
  }
  if (pass != ScenePass::Shadow) {
    store.nearAboveBlocks = mVolume.NearPlaneAbove(kBlockHeight);
  }
  if (map.UnderWater) {
    mTranslucentCaustics = !store.cells.Opaque(
        TCellCache::Texture(kCausticPrefix + std::to_string(RoundHalfEven(map.CausticFrame))));
  }
  ChooseMeshChunks();
}

void TPassBatches::ChooseMeshChunks() {
  TBatchStore& store = Store();
  store.fromMesh.assign(store.visible.size(), false);
  store.meshChunks.clear();
  const bool plainPass = IsAnyOf(mPass, ScenePass::Ground, ScenePass::Above, ScenePass::Full);
  const bool shadowPass = mPass == ScenePass::Shadow && !mMap.UnderWater;
  if (mInOrder || mMirrored || !(plainPass || shadowPass)) {
    return;
  }
  // An object whose pixels depend on the order of drawing anywhere in view keeps the whole pass
  // in the cells' own order.
  for (std::int32_t chunkX = 0; chunkX < mChunks; ++chunkX) {
    for (std::int32_t chunkZ = 0; chunkZ < mChunks; ++chunkZ) {
      if (Visible(chunkX, chunkZ) &&
          store.meshes.Mesh(store.cells, mSize, chunkX, chunkZ).orderDependent && ShowObjects) {
        return;
      }
    }
  }
  if (shadowPass) {
    mShadowRegions = true;
    return;
  }
  const std::optional<std::array<std::int32_t, 2>> picked = PickedChunk(mSize);
  for (std::int32_t chunkX = 0; chunkX < mChunks; ++chunkX) {
    for (std::int32_t chunkZ = 0; chunkZ < mChunks; ++chunkZ) {
      const std::size_t chunk = ChunkIndex(chunkX, chunkZ);
      const bool pickedHere = picked && (*picked)[0] == chunkX && (*picked)[1] == chunkZ;
      if (store.visible[chunk] && store.inside[chunk] && !pickedHere) {
        store.fromMesh[chunk] = true;
        store.meshChunks.push_back({chunkX, chunkZ});
      }
    }
  }
  SortNearestFirst(store.meshChunks);
}

void TPassBatches::SortNearestFirst(std::vector<TStaticChunks::TChunkPlace>& chunks) const {
  if (!mEye) {
    return;
  }
  // Nearer blocks drawn first hide the farther ones' fragments before they are shaded. The
  // order changes no pixel: the chunks' faces never overlap in one plane.
  const std::array<double, 4>& eye = *mEye;
  const auto distance = [&eye](const TStaticChunks::TChunkPlace& place) {
    const std::array<double, 3> centre{(place.chunkX + 0.5) * kChunkSide, kBlockHeight / 2.0,
                                       (place.chunkZ + 0.5) * kChunkSide};
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // For a parallel projection the eye lies infinitely far towards (x, y, z).
      sum += eye[3] == 0 ? -centre[i] * eye[i] : (centre[i] - eye[i]) * (centre[i] - eye[i]);
    }
    return sum;
  };
  std::sort(chunks.begin(), chunks.end(),
            [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

std::optional<std::array<TPixelRect, 4>> TPassBatches::BackgroundParts() const {
  if (!mSolidInView || mTranslucentCaustics || mSize == 0) {
    return std::nullopt;
  }
  const TGroundView view = TGroundView::Current();
  const std::optional<TPixelRect> hole = view.RectSeeingSquare(0, static_cast<float>(mSize));
  if (!hole) {
    return std::nullopt;
  }
  return AroundHole(view.Viewport(), *hole);
}

bool TPassBatches::Visible(std::int32_t chunkX, std::int32_t chunkZ) const {
  return Store().visible[ChunkIndex(chunkX, chunkZ)];
}

std::pair<std::array<double, 3>, std::array<double, 3>> TPassBatches::Bounds(
    std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1) const {
  const double overhang = mReach.overhang;
  return {{x0 - overhang, mReach.low, z0 - overhang}, {x1 + overhang, mReach.high, z1 + overhang}};
}

bool TPassBatches::MayShow(std::int32_t x, std::int32_t z) const {
  const auto [low, high] = Bounds(x, z, x + 1, z + 1);
  return mVolume.MayShow(low, high);
}

bool TPassBatches::Clipped(std::int32_t x, std::int32_t z) const {
  if (Store().inside[ChunkIndex(x / kChunkSide, z / kChunkSide)]) {
    return false;
  }
  const auto [low, high] = Bounds(x, z, x + 1, z + 1);
  return !mVolume.Contains(low, high);
}

template <typename Draw>
void TPassBatches::DrawAlone(bool drawnAlone, Draw draw) {
  if (!drawnAlone) {
    draw();
    return;
  }
  TQuadGroups& groups = Store().groups;
  EndRun();
  groups.Separate(true);
  draw();
  EndRun();
  groups.Separate(false);
}

void TPassBatches::DrawCells() {
  TBatchStore& store = Store();
  store.state.Forget();
  store.groups.Start(mInOrder, store.cells, mTranslucentCaustics, mCullBlocks);
  const GLApi& gl = GL();
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if (mShadowRegions) {
    DrawShadowRegions();
  } else {
    DrawMeshChunks();
    DrawCellByCell();
  }
  EndRun();
  gl.glDisableClientState(GL_VERTEX_ARRAY);
  gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // What follows the cells sets what it needs itself, but draws every face.
  store.state.CullBackFaces(false);
  store.state.Forget();
}

void TPassBatches::DrawCellByCell() {
  TBatchStore& store = Store();
  for (std::int32_t x = mSize - 1; x >= 0; --x) {
    const std::int32_t chunkX = x / kChunkSide;
    for (std::int32_t chunkZ = mChunks - 1; chunkZ >= 0; --chunkZ) {
      if (!Visible(chunkX, chunkZ) || store.fromMesh[ChunkIndex(chunkX, chunkZ)]) {
        continue;
      }
      const std::vector<TCellContent>& cells = store.cells.Cells(chunkX, chunkZ);
      const bool inside = store.inside[ChunkIndex(chunkX, chunkZ)];
      const std::int32_t zLow = chunkZ * kChunkSide;
      for (std::int32_t z = std::min(mSize, zLow + kChunkSide) - 1; z >= zLow; --z) {
        const TCellContent& cell = cells[ChunkSlot(x, z)];
        if (!cell.present) {
          continue;
        }
        if (inside) {
          DrawCell(x, z, cell, false, nullptr);
        } else if (!mInOrder) {
          // Each part of a cell the view cuts is drawn alone only where the library may clip
          // it, and left out where it lies wholly outside the view.
          const TBoxSides sides = mVolume.Sides({static_cast<double>(x), 0, static_cast<double>(z)},
                                                {x + 1.0, kBlockHeight, z + 1.0});
          DrawCell(x, z, cell, false, &sides);
        } else if (MayShow(x, z)) {
          // In order, the cell is drawn alone as a whole.
          const bool clipped = Clipped(x, z);
          DrawAlone(clipped, [&] { DrawCell(x, z, cell, clipped, nullptr); });
        }
      }
    }
  }
}

void TPassBatches::DrawMeshChunks() {
  TBatchStore& store = Store();
  if (store.meshChunks.empty()) {
    return;
  }
  store.meshes.Draw(store.meshChunks, mPass, mEye, mTranslucentCaustics, store.state);
  // Their objects meet everything else through the depth test alone.
  if (!ShowObjects || mPass == ScenePass::Ground) {
    return;
  }
  for (const TStaticChunks::TChunkPlace& place : store.meshChunks) {
    const TChunkMesh& mesh = store.meshes.Mesh(store.cells, mSize, place.chunkX, place.chunkZ);
    const std::vector<TCellContent>& cells = store.cells.Cells(place.chunkX, place.chunkZ);
    for (const auto& [x, z] : mesh.objects) {
      // Wholly in view, so the eye lies outside each of them.
      DrawObject(x, z, cells[ChunkSlot(x, z)], false, mCullBlocks);
    }
  }
}

void TPassBatches::DrawShadowRegions() {
  TBatchStore& store = Store();
  store.shadows.Draw(
      store.cells,
      [&](std::int32_t chunkX, std::int32_t chunkZ) { store.cells.Chunk(mMap, chunkX, chunkZ); },
      mSize, mVolume, !store.nearAboveBlocks, store.state);
  // For this frame only: a shadow pass drawn without a pass before it keeps the ground.
  store.nearAboveBlocks = false;
  if (!ShowObjects) {
    return;
  }
  store.objectChunks.clear();
  for (std::int32_t chunkX = 0; chunkX < mChunks; ++chunkX) {
    for (std::int32_t chunkZ = 0; chunkZ < mChunks; ++chunkZ) {
      if (Visible(chunkX, chunkZ)) {
        store.objectChunks.push_back({chunkX, chunkZ});
      }
    }
  }
  store.objectShadows.Draw(store.cells, mSize, store.objectChunks, mVolume, store.state);
}

void TPassBatches::DrawCell(std::int32_t x, std::int32_t z, const TCellContent& cell, bool clipped,
                            const TBoxSides* sides) {
  const bool picked = CellSelectionName(mSize, x, z) == PickedName;
  CellElements elements =
      ElementsOf(cell.fieldType, cell.special, !cell.object.empty(), mPass, false, ShowObjects);
  // An object reaches beyond the unit box.
  elements.object = elements.object && (sides == nullptr || MayShow(x, z));
  if (mPass == ScenePass::Shadow) {
    DrawShadowCell(x, z, cell, elements, clipped, sides);
  } else if (mMirrored) {
    DrawMirroredCell(x, z, cell, elements, picked);
  } else {
    DrawPlainCell(x, z, cell, elements, picked, sides);
  }
}

template <typename Geometry>
void TPassBatches::AddPart(Layer layer, const TDrawState& state, const Geometry& geometry,
                           const TBoxSides* sides, unsigned corners) {
  TBatchStore& store = Store();
  if (sides == nullptr || sides->Inside(corners)) {
    store.groups.Add(layer, state, geometry);
  } else if (sides->MayShow(corners)) {
    // No pixel depends on the order of two cells' parts here (see the top of this file).
    store.groups.DrawAlone(layer, state, geometry, store.state);
  }
}

void TPassBatches::DrawPlainCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                                 const CellElements& elements, bool picked,
                                 const TBoxSides* sides) {
  const TextureKey texture = picked ? std::nullopt : cell.cellTexture;
  if (elements.ground) {
    AddPart(Layer::Ground, GroundState(texture), GroundQuad(x, z), sides, TBoxSides::kBottom);
  }
  // A bombable block's overlay meets its top with LEQUAL: both are drawn alone wherever
  // anything of the cell may be clipped, as the round before drew every such cell. Drawing them
  // with the others where only the cell's far reach is clipped made the two fight at a pixel.
  std::optional<TBoxSides> wholeCell;
  if (sides != nullptr && cell.fieldType == fieldtype::kBombable) {
    const auto [low, high] = Bounds(x, z, x + 1, z + 1);
    wholeCell = mVolume.Sides(low, high);
  }
  const TBoxSides* blockSides = wholeCell ? &*wholeCell : sides;
  const unsigned topCorners = wholeCell ? TBoxSides::kAll : TBoxSides::kTop;
  if (elements.block) {
    AddPart(Layer::Block, BlockState(texture), BlockQuads(x, z), blockSides, TBoxSides::kAll);
  }
  if (elements.object && cell.model >= 0) {
    if (ObjectDependsOnOrder(cell.model)) {
      EndRun();
      DrawObject(x, z, cell, false);
    } else {
      mWaiting.push_back({x, z, &cell});
    }
  }
  // Its top's corners: where the block is not clipped, neither is the overlay, which must come
  // after the top.
  if (elements.overlay) {
    AddPart(Layer::Overlay, OverlayState(), FlatSquare(x, kBlockHeight, z), blockSides, topCorners);
  }
  if (elements.marker) {
    AddPart(Layer::Marker, MarkerState(cell.special), FlatSquare(x, 0, z), sides,
            TBoxSides::kBottom);
  }
  // The item box lies inside the unit box.
  if (elements.itemBox) {
    AddPart(Layer::Item, ItemState(cell.special), ItemBoxQuads(x, z), sides, TBoxSides::kAll);
  }
}

void TPassBatches::DrawShadowCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                                  const CellElements& elements, bool clipped,
                                  const TBoxSides* sides) {
  TQuadGroups& groups = Store().groups;
  const TDrawState shadow{std::nullopt, ToRgba(kShadowColour), BlendMode::Alpha, GL_LESS, true};
  if (elements.block) {
    // A clipped outline would be cut along other lines than the faces; under water each face
    // takes the caustics at its own points. The outline needs the light above the blocks.
    static_assert(kShadowLight[1] > kBlockHeight);
    const bool faces =
        clipped || mMap.UnderWater || (sides != nullptr && !sides->Inside(TBoxSides::kAll));
    const auto outline =
        faces ? std::nullopt : BlockShadowOutline(x, z, kShadowLight[0], kShadowLight[2]);
    if (outline) {
      for (const Quad& quad : *outline) {
        groups.Add(Layer::Block, shadow, quad);
      }
    } else {
      AddPart(Layer::Block, shadow, BlockQuads(x, z), sides, TBoxSides::kAll);
    }
  }
  if (elements.object && cell.model >= 0) {
    mWaiting.push_back({x, z, &cell});
  }
  if (elements.marker) {
    // Drawn textured and opaque: what comes first at a pixel stays.
    EndRun();
    groups.Add(Layer::Marker, MarkerState(cell.special), FlatSquare(x, 0, z));
    EndRun();
  }
  if (elements.itemBox) {
    AddPart(Layer::Block, shadow, ItemBoxQuads(x, z), sides, TBoxSides::kAll);
  }
}

// The copy below the ground blends each cell over what is there; blending stays on through the
// cell until an object's list or an overlay switches it off.
void TPassBatches::DrawMirroredCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                                    const CellElements& elements, bool picked) {
  TQuadGroups& groups = Store().groups;
  const Rgba mirror = ToRgba(kMirrorColour);
  if (elements.block) {
    groups.Add(Layer::Block,
               {picked ? std::nullopt : cell.cellTexture, mirror, BlendMode::Alpha, GL_LESS, true},
               BlockQuads(x, z));
  }
  Rgba colour = picked ? kWhite : mirror;
  BlendMode blend = BlendMode::Alpha;
  if (elements.object) {
    if (cell.model >= 0) {
      EndRun();
      DrawObject(x, z, cell, true);
      if (Models[static_cast<std::size_t>(cell.model)].DrawsMeshes) {
        blend = BlendMode::Off;
      }
    }
    colour = kWhite;
  }
  if (elements.overlay) {
    groups.Add(Layer::Overlay, OverlayState(), FlatSquare(x, kBlockHeight, z));
    colour = kWhite;
    blend = BlendMode::Off;
  }
  if (elements.marker) {
    groups.Add(Layer::Marker, {MarkerTexture(cell.special), colour, blend, GL_LEQUAL, true},
               FlatSquare(x, 0, z));
  }
  if (elements.itemBox) {
    groups.Add(Layer::Item, {ItemTexture(cell.special), colour, blend, GL_LESS, true},
               ItemBoxQuads(x, z));
  }
}

void TPassBatches::EndRun() {
  TBatchStore& store = Store();
  store.groups.Draw(store.state);
  for (const TWaitingObject& object : mWaiting) {
    DrawObject(object.x, object.z, *object.cell, false);
  }
  mWaiting.clear();
}

void TPassBatches::DrawObject(std::int32_t x, std::int32_t z, const TCellContent& cell,
                              bool blended, bool outside) {
  render::GLStateCache& state = Store().state;
  // The model's list draws its first mesh with the culling it finds.
  state.CullBackFaces(false);
  state.Colour(kWhite);
  state.Blend(blended ? BlendMode::Alpha : BlendMode::Off);
  state.DepthFunc(GL_LESS);
  state.DepthMask(true);
  const TModel3DS* model =
      cell.model >= 0 ? &Models[static_cast<std::size_t>(cell.model)] : nullptr;
  if (mPass != ScenePass::Shadow && model != nullptr && model->Arrays) {
    const bool cullBack = outside && model->Closed && OpaqueModel(cell.model);
    DrawPlacedModel(mMap, x, z, [&] { Store().models.Draw(*model, cullBack); });
  } else {
    DrawPlacedObject(mMap, cell.object, x, z, mPass);
  }
  // The list set what it wanted.
  state.Forget();
}

bool TPassBatches::OpaqueModel(int model) {
  const auto index = static_cast<std::size_t>(model);
  if (mOpaqueModels.size() <= index) {
    mOpaqueModels.resize(index + 1);
  }
  if (!mOpaqueModels[index]) {
    // The alpha test lets a back face show through a front face's clear texels.
    bool opaque = true;
    for (const TModelArrays::TMesh& mesh : Models[index].Arrays->Meshes) {
      for (const TModelArrays::TGroup& group : mesh.Groups) {
        const std::string& texture = group.Material.TextureName;
        opaque = opaque && (texture.empty() || Store().cells.Opaque(TCellCache::Texture(texture)));
      }
    }
    mOpaqueModels[index] = opaque;
  }
  return *mOpaqueModels[index];
}

void TPassBatches::DrawWaterSurfaces(float height, float offset) {
  TBatchStore& store = Store();
  TQuadGroups& groups = store.groups;
  groups.Start(true, store.cells, mTranslucentCaustics, false);
  store.state.Forget();
  const GLApi& gl = GL();
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  const TDrawState water{TCellCache::Texture(kWaterTexture), ToRgba(kWaterColour), BlendMode::Add,
                         GL_LESS, true};
  // In the order of the cell-by-cell drawing: the surfaces are blended and may overlap at edges.
  for (std::int32_t x = 0; x < mSize; ++x) {
    for (std::int32_t chunkZ = 0; chunkZ < mChunks; ++chunkZ) {
      if (!Visible(x / kChunkSide, chunkZ)) {
        continue;
      }
      const std::vector<TCellContent>& cells = store.cells.Cells(x / kChunkSide, chunkZ);
      const bool inside = store.inside[ChunkIndex(x / kChunkSide, chunkZ)];
      const std::int32_t zEnd = std::min(mSize, (chunkZ + 1) * kChunkSide);
      for (std::int32_t z = chunkZ * kChunkSide; z < zEnd; ++z) {
        const TCellContent& cell = cells[ChunkSlot(x, z)];
        if (!cell.present || cell.fieldType != fieldtype::kWater) {
          continue;
        }
        const Quad quad = WaterQuad(x, z, height, offset);
        const TBoxSides sides =
            inside ? TBoxSides{}
                   : mVolume.Sides({static_cast<double>(x), height, static_cast<double>(z)},
                                   {x + 1.0, height, z + 1.0});
        if (inside || sides.Inside(TBoxSides::kAll)) {
          groups.Add(Layer::Ground, water, quad);
        } else if (sides.MayShow(TBoxSides::kAll)) {
          groups.Draw(store.state);
          groups.DrawAlone(Layer::Ground, water, quad, store.state);
        }
      }
    }
  }
  groups.Draw(store.state);
  gl.glDisableClientState(GL_VERTEX_ARRAY);
  gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // As after each surface of the cell-by-cell drawing.
  gl.glDisable(GL_BLEND);
  gl.glColor4f(1, 1, 1, 1);
  store.state.Forget();
}

bool TPassBatches::MayShowExplosion(std::int32_t x, std::int32_t z) const {
  // The billboard leans back from (x - 0.5, -0.2, z + 1.25), 2 wide and 2 high.
  const double x0 = x + static_cast<double>(kExplosionOffset[0]);
  const double z1 = z + static_cast<double>(kExplosionOffset[2]);
  return mVolume.MayShow({x0, kExplosionOffset[1], z1 - kExplosionSize},
                         {x0 + kExplosionSize, kExplosionOffset[1] + kExplosionSize, z1});
}

TMeshCounts MeshCounts() {
  return {Store().meshes.MeshBuilds(), Store().meshes.UploadedVertices(),
          Store().shadows.RegionBuilds()};
}

void SelectPickedCell(TMap& map) {
  const std::int32_t size = MapSize(map);
  if (PickedName < 0 || size == 0 || PickedName / size >= size) {
    return;
  }
  const std::int32_t x = size - 1 - PickedName / size;
  const std::int32_t z = size - 1 - PickedName % size;
  auto& column = map.Fields[static_cast<std::size_t>(x)];
  if (z < static_cast<std::int32_t>(column.size())) {
    SelectedField = &column[static_cast<std::size_t>(z)];
    SelectedX = x;
    SelectedZ = z;
  }
}

}  // namespace scene::detail
