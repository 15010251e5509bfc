/*
 * Draws one pass of the map: background, cells, water, explosions and weather, in that order.
 * DrawMap works out which of these the pass wants and draws the cells either through TPassBatches
 * or, in selection mode or the unbatched drawing mode, one by one through DrawCells and DrawCell.
 * The one-by-one path gives each cell a selection name and records the picked cell in shared
 * variables. Cells and models change GL state as they go, so DrawMap sets lighting, blending and
 * texture units to fixed values after them.
 */
#include "game/SceneBatches.h"
#include "game/SceneDetail.h"

#include "render/OpenGL.h"

#include <optional>

namespace {

using namespace scene;
using namespace scene::detail;

float F(std::int32_t v) { return static_cast<float>(v); }

bool InSelectionMode() {
  GLint mode = GL_RENDER;
  GL().glGetIntegerv(GL_RENDER_MODE, &mode);
  return mode == GL_SELECT;
}

// The large plane below the map; it writes no depth, so everything else draws over it. With
// `parts`, the same quad is drawn once for each, cut to it by the scissor: the map's own cells
// cover the rest.
void DrawBackground(const TMap& map, const std::optional<std::array<TPixelRect, 4>>& parts) {
  const GLApi& gl = GL();
  const float n = F(MapSize(map));
  const float y = kBackgroundHeight;
  // The plane reaches one map width beyond the map on three sides and 5 units beyond it at high z.
  // For n = 16 it spans x from -16 to 32 and z from -16 to 21, with the texture repeated n / 2 = 8
  // times each way.
  const float r = n / 2;
  const Quad quad{
      {{-n, y, -n, 0, r}, {2 * n, y, -n, r, r}, {2 * n, y, n + 5, r, 0}, {-n, y, n + 5, 0, 0}}};
  gl.glDepthMask(GL_FALSE);
  BindNamed(map.Background);
  if (parts) {
    gl.glEnable(GL_SCISSOR_TEST);
    for (const TPixelRect& part : *parts) {
      if (!part.Empty()) {
        gl.glScissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
        DrawQuad(quad);
      }
    }
    gl.glDisable(GL_SCISSOR_TEST);
  } else {
    DrawQuad(quad);
  }
  gl.glDepthMask(GL_TRUE);
}

}  // namespace

namespace scene::detail {

void DrawPlacedObject(const TMap& map, const std::string& object, std::int32_t x, std::int32_t z,
                      ScenePass pass) {
  DrawPlacedModel(map, x, z, [&] { DrawNamedModel(object, pass == ScenePass::Shadow); });
}

void DrawPlacedModel(const TMap& map, std::int32_t x, std::int32_t z,
                     const std::function<void()>& drawModel) {
  const GLApi& gl = GL();
  if (map.UnderWater) {
    SetCausticPlanes(true);
  }
  gl.glColor3f(1, 1, 1);
  gl.glPushMatrix();
  GLMatrixSteps matrix;
  PlaceObject(matrix, x, z);
  drawModel();
  gl.glPopMatrix();
  gl.glColor3f(1, 1, 1);
  if (map.UnderWater) {
    SetCausticPlanes(false);
  }
}

}  // namespace scene::detail

namespace {

void DrawCell(TMap& map, std::int32_t x, std::int32_t z, std::int32_t name, ScenePass pass,
              bool mirrored, bool selectionMode, TCellTextureCache& textures) {
  const GLApi& gl = GL();
  // Unchecked: the frame asks for every cell in every pass, and FieldAt's checks cost about 5 %
  // of a frame (bench_scene); the callers' loops keep to the grid.
  TFieldType& cell = map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
  gl.glLoadName(static_cast<GLuint>(name));
  textures.BindFor(cell.Texture);
  // SelectedField points into map.Fields, so it holds only while those cells stay where they are.
  // The picked cell's field is drawn untextured; texturing returns before its object and
  // decorations.
  const bool picked = name == PickedName;
  if (picked) {
    SelectedField = &cell;
    SelectedX = x;
    SelectedZ = z;
    gl.glDisable(GL_TEXTURE_2D);
  }
  gl.glColor3f(1, 1, 1);
  if (pass == ScenePass::Shadow) {
    gl.glEnable(GL_BLEND);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetColour(kShadowColour);
  }
  if (mirrored) {
    BlendWithAlpha(kMirrorColour);  // stays on for the rest of the cell
  }
  DrawField(map, x, z, pass, selectionMode);
  if (cell.FieldType == fieldtype::kEmpty) {
    textures.Forget();
  }
  if (pass == ScenePass::Shadow) {
    gl.glDisable(GL_BLEND);
    gl.glEnable(GL_TEXTURE_2D);
    gl.glColor4f(1, 1, 1, 1);
  }
  if (picked) {
    gl.glEnable(GL_TEXTURE_2D);
    gl.glColor3f(1, 1, 1);
  }
  const CellElements elements = ElementsOf(cell, pass, selectionMode, ShowObjects);
  if (elements.object) {
    DrawPlacedObject(map, cell.Object, x, z, pass);
    // A model can bind textures of its own, so the cache must not take the cell's texture as still
    // bound. The same goes for the decorations below.
    textures.Forget();
  }
  if (elements.overlay) {
    DrawBombableOverlay(x, z);
    textures.Forget();
  }
  if (elements.marker) {
    DrawMarker(x, z, cell.Special);
    textures.Forget();
  }
  if (elements.itemBox) {
    DrawItemBox(x, z, cell.Special, pass);
    textures.Forget();
  }
}

// Cells in drawing order: x and z from N-1 down to 0; the running number is the selection name.
void DrawCells(TMap& map, ScenePass pass, bool mirrored, bool selectionMode) {
  const std::int32_t n = MapSize(map);
  TCellTextureCache textures;
  std::int32_t name = 0;
  for (std::int32_t x = n - 1; x >= 0; --x) {
    const auto columnSize =
        static_cast<std::int32_t>(map.Fields[static_cast<std::size_t>(x)].size());
    // The name also counts cells that a short column lacks, so it depends on position alone:
    // (n-1-x) * n + (n-1-z). With n = 4, cell (2, 1) gets 1 * 4 + 2 = 6.
    for (std::int32_t z = n - 1; z >= 0; --z, ++name) {
      if (z < columnSize) {
        DrawCell(map, x, z, name, pass, mirrored, selectionMode, textures);
      }
    }
  }
}

DrawingMode gDrawingMode = DrawingMode::Batched;

}  // namespace

void SetDrawingMode(DrawingMode mode) { gDrawingMode = mode; }

DrawingMode CurrentDrawingMode() { return gDrawingMode; }

void DrawMap(TMap& map, ScenePass pass, bool mirrored) {
  const GLApi& gl = GL();
  const bool selectionMode = InSelectionMode();
  const bool abovePass = IsAnyOf(pass, ScenePass::Above, ScenePass::Full);
  const bool hasCells = !map.Fields.empty();
  // Selection mode names every cell in the drawing order.
  const bool batched = !selectionMode && gDrawingMode == DrawingMode::Batched;

  SetUpUnderWater(map, pass);
  std::optional<TPassBatches> batches;
  // Built before the background, which asks the batches for the parts that the cells leave
  // uncovered. A map without cells has no batches, and its background is drawn whole.
  if (hasCells && batched) {
    batches.emplace(map, pass, mirrored);
  }
  if (IsAnyOf(pass, ScenePass::Full, ScenePass::Background) && !selectionMode) {
    DrawBackground(map, batches ? batches->BackgroundParts() : std::nullopt);
    if (pass == ScenePass::Background) {
      return;
    }
  }
  if (pass == ScenePass::Shadow) {
    // The shadow matrix flattens everything onto one plane, where depths would tie. The frame's
    // stencil test decides instead which pixels still take shadow.
    gl.glDisable(GL_DEPTH_TEST);
  }
  if (batches) {
    // Batches bypass DrawCell, which records the selection on the other path.
    SelectPickedCell(map);
    batches->DrawCells();
  } else if (hasCells) {
    DrawCells(map, pass, mirrored, selectionMode);
  }

  gl.glEnable(GL_LIGHT0);
  gl.glDisable(GL_LIGHTING);
  gl.glDisable(GL_ALPHA_TEST);
  gl.glDisable(GL_BLEND);
  const GLfloat noSpecular[4] = {0, 0, 0, 1};
  gl.glMaterialfv(GL_FRONT, GL_SPECULAR, noSpecular);
  gl.glMaterialf(GL_FRONT, GL_SHININESS, 0);

  if (abovePass && !selectionMode && map.WaterPlane && !mirrored) {
    DrawWaterPlane(map);
  }
  // The phase moves once for each Above or Full call, mirrored or not, so an extra call of either
  // kind would speed up the waves.
  if (abovePass) {
    map.WaterPhase += kWaterSpeed * Game.TimeFactor;
  }
  if (abovePass && !selectionMode && hasCells) {
    if (batches) {
      const float w = WaterWave(map.WaterPhase);
      batches->DrawWaterSurfaces(kWaterBaseHeight + w, w / kWaterOffsetDivisor);
    } else {
      DrawWaterSurfaces(map);
    }
  }

  gl.glDepthMask(GL_FALSE);
  if (DrawsExplosions(pass) && hasCells) {
    DrawExplosions(map, pass, batches ? &*batches : nullptr);
  }
  gl.glDepthMask(GL_TRUE);

  if (abovePass && !selectionMode) {
    DrawWeather(map);
  }
  AdvanceCaustics(map);

  // Unit 0 must be active again at the end, because later binds and enables of GL_TEXTURE_2D act
  // on the active unit.
  gl.glActiveTextureARB(GL_TEXTURE1_ARB);
  gl.glDisable(GL_TEXTURE_2D);
  gl.glActiveTextureARB(GL_TEXTURE0_ARB);
  if (pass == ScenePass::Shadow) {
    gl.glEnable(GL_DEPTH_TEST);
  }
}
