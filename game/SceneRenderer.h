#pragma once

// The scene renderer: draws the global Map with OpenGL immediate-mode calls into the current
// context. The caller has cleared the buffers, set projection and camera, cleared SelectedField and
// set Game.TimeFactor. In selection render mode the same code gives every cell a selection name.

#include "game/FusewickGlobal.h"
#include "game/SceneGeometry.h"

#include <cstdint>
#include <span>

// Which part of the scene one DrawMap call draws. The codes are those the game uses.
enum class ScenePass : int {
  Ground = 0,      // floors and the ground of water cells (shadow frame)
  Above = 1,       // everything above the ground (shadow frame, mirrored copy)
  Shadow = 2,      // blocks, objects, items, explosions in translucent black, no depth test
  Full = 3,        // background, ground and everything above it (plain and mirror frames)
  Background = 5,  // the background plane only (shadow and mirror frames)
};

namespace scene {

// Projected shadows: a point light and the ground plane y = 0 (a, b, c, d).
inline constexpr float kShadowLight[4] = {32.0f, 32.0f, 1.0f, 1.0f};
inline constexpr float kShadowPlane[4] = {0.0f, 1.0f, 0.0f, 0.0f};
// Half extent of the stencil square in units of N/2, around the map centre: -N/4 to 5N/4.
inline constexpr float kStencilHalfExtent = 1.5f;

inline constexpr float kBackgroundHeight = -0.1f;

inline constexpr float kWaterBaseHeight = 0.3f;
inline constexpr float kWaterWaveDivisor = 8.0f;    // W = sin(WaterPhase) / 8
inline constexpr float kWaterOffsetDivisor = 4.0f;  // texture offset W / 4
inline constexpr float kWaterPlaneRepeat = 8.0f;
inline constexpr float kWaterSpeed = 0.5f;  // degrees per hundredth of a second

inline constexpr float kCausticSpeed = 0.05f;  // frames per hundredth of a second
inline constexpr float kCausticLastFrame = 31.5f;
inline constexpr float kCellCausticS[4] = {0.05f, 0.03f, 0.0f, 0.0f};
inline constexpr float kCellCausticT[4] = {0.0f, 0.03f, 0.05f, 0.0f};
inline constexpr float kObjectCausticS[4] = {0.001f, 0.0005f, 0.0f, 0.0f};
inline constexpr float kObjectCausticT[4] = {0.0f, 0.0005f, 0.001f, 0.0f};

inline constexpr float kFogColour[4] = {0.0f, 0.25f, 0.75f, 1.0f};
inline constexpr float kFogDensity = 0.01f;

inline constexpr float kExplosionSpeed = 0.08f;
inline constexpr float kExplosionSecondHalf = 8.0f;
inline constexpr float kExplosionEnd = 15.0f;

inline constexpr float kShadowColour[4] = {0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr float kMirrorColour[4] = {1.0f, 1.0f, 1.0f, 0.4f};
inline constexpr float kBombableColour[4] = {1.0f, 1.0f, 1.0f, 0.3f};
inline constexpr float kWaterColour[4] = {1.0f, 1.0f, 1.0f, 0.5f};
inline constexpr float kCellMarkColour[4] = {1.0f, 0.85f, 0.0f, 1.0f};
inline constexpr float kCellMarkWidth = 0.15f;  // of a cell

// Texture names the renderer asks the registry for, besides the cells' own and the background.
inline constexpr const char* kCausticPrefix = "caust";
inline constexpr const char* kBombableTexture = "bombable";
inline constexpr const char* kMarkerPrefix = "player";
inline constexpr const char* kWaterTexture = "wasser2";
inline constexpr const char* kExplosionTexture = "explosion";
inline constexpr const char* kItemTextures[4] = {"bomb.tga", "range.tga", "speed.tga", "skull.tga"};

// Nearest whole number, halves to the even neighbour.
std::int32_t RoundHalfEven(float value);

// Sheet frame of an explosion progress: rounded, then kept within the 16 frames of the sheet (a
// cell may carry progress of 15 or more from an earlier map when a new file marks it exploding).
int ExplosionFrame(float progress);

// W: the water's wave offset for a phase in degrees (height is 0.3 + W).
float WaterWave(float phaseDegrees);

// Selection name of cell (x, z): its position in the drawing order, x and z from N-1 down to 0.
std::int32_t CellSelectionName(std::int32_t size, std::int32_t x, std::int32_t z);

// What one pass draws for a cell, element by element in drawing order.
struct CellElements {
  bool ground = false;      // floors and water cells: passes 0 and 3
  bool block = false;       // blocks and bombable blocks: passes 1, 2 and 3
  bool pickSquare = false;  // empty cells: selection mode only
  bool object = false;      // a placed object: passes 1, 2 and 3 while objects are shown
  bool overlay = false;     // the bombable overlay: passes 1 and 3
  bool marker = false;      // Special not 0: every pass
  bool itemBox = false;     // Special 7 to 10: passes 1, 2 and 3
};
CellElements ElementsOf(const TFieldType& cell, ScenePass pass, bool selectionMode,
                        bool showObjects);
CellElements ElementsOf(std::uint8_t fieldType, std::uint8_t special, bool hasObject,
                        ScenePass pass, bool selectionMode, bool showObjects);
// Explosions follow the cells in passes 1, 2 and 3.
bool DrawsExplosions(ScenePass pass);

// One DrawMap call of a frame.
struct PassCall {
  ScenePass pass;
  bool mirrored;
};
// The passes of a frame without shadows (what the selection pass draws): the full pass, or for a
// mirrored map the background pass, the full pass and the mirrored copy (y scaled by -1).
std::span<const PassCall> FramePassesWithoutShadows(const TMap& map);

}  // namespace scene

// How DrawMap draws cells, water surfaces and explosions in render mode: batched by texture and
// culled to the view (the default), or one by one in the drawing order as selection mode always
// draws them. Both give the same pixels; the second is the reference the first is checked against.
enum class DrawingMode { Batched, OneByOne };
void SetDrawingMode(DrawingMode mode);
DrawingMode CurrentDrawingMode();

// One frame of Map: plain, with projected shadows (game.Shadows) or mirrored (Map.Mirror, which
// wins over shadows).
void DrawFrame(const TFusewickGame& game);

// Told of each DrawMap call DrawFrame makes, just before and just after it; for measurements
// (the scene benchmark counts each pass's fragments).
class TPassObserver {
 public:
  virtual ~TPassObserver() = default;
  virtual void Starting(ScenePass pass, bool mirrored) = 0;
  virtual void Ended(ScenePass pass, bool mirrored) = 0;
};
// `observer` is not owned and must outlive its installation; nullptr ends it.
void SetPassObserver(TPassObserver* observer);

// One pass over the map. Sets SelectedField, SelectedX, SelectedZ for the cell numbered PickedName
// and advances the map's animations by Game.TimeFactor.
void DrawMap(TMap& map, ScenePass pass, bool mirrored);

// Ground or block geometry of cell (x, z) for a pass; empty cells only in selection mode.
void DrawField(const TMap& map, std::int32_t x, std::int32_t z, ScenePass pass, bool selectionMode);

// A frame round cell (x, z) on top of what the cell shows, drawn over everything so that a cell
// the user is sent to stands out; after DrawFrame with the camera still set. Leaves the state as
// it found it; a cell outside the map draws nothing.
void DrawCellMark(const TMap& map, std::int32_t x, std::int32_t z);
