#pragma once

// The game's records that the editor works on, and the globals through which the editor, the
// scene renderer and the editing tools meet. Strings hold Windows-1252 bytes as the files do.

#include <cstdint>
#include <string>
#include <vector>

// One cell of the arena.
struct TFieldType {
  std::string Texture;         // texture registry name; a loaded map holds it without extension
  std::string Object;          // model name as the object library lists it; empty means no object
  float Explosion = 0;         // explosion progress, 0 to 15 while it plays; not saved
  float ItemAnimation1 = 0;    // reserved for item animation; not saved
  float ItemAnimation2 = 0;    // reserved for item animation; not saved
  std::uint8_t FieldType = 0;  // fieldtype:: codes; other values are kept and saved
  std::uint8_t Special = 0;    // special:: codes; other values are kept and saved

  bool operator==(const TFieldType&) const = default;
};

// What a cell is (TFieldType::FieldType).
namespace fieldtype {
inline constexpr std::uint8_t kFloor = 0;
inline constexpr std::uint8_t kBlock = 1;
inline constexpr std::uint8_t kBombable = 2;
inline constexpr std::uint8_t kWater = 3;
inline constexpr std::uint8_t kEmpty = 4;
}  // namespace fieldtype

// What stands on a cell (TFieldType::Special).
namespace special {
inline constexpr std::uint8_t kNone = 0;
inline constexpr std::uint8_t kPlayer1 = 1;  // start points of players 1 to 4
inline constexpr std::uint8_t kPlayer4 = 4;
inline constexpr std::uint8_t kExplosionFirstHalf = 5;
inline constexpr std::uint8_t kExplosionSecondHalf = 6;
inline constexpr std::uint8_t kItemBomb = 7;
inline constexpr std::uint8_t kItemRange = 8;
inline constexpr std::uint8_t kItemSpeed = 9;
inline constexpr std::uint8_t kItemSkull = 10;
}  // namespace special

// The map: a square grid addressed Fields[x][z], the effect switches and the animation state.
struct TMap {
  std::vector<std::vector<TFieldType>> Fields;
  bool WaterPlane = false;
  bool Snow = false;
  bool Rain = false;
  bool UnderWater = false;
  bool Mirror = false;     // not saved; survives loading a map
  float WaterPhase = 0;    // degrees; not saved, a random whole number 0..359 after every load
  float CausticFrame = 0;  // 0 to 31.5; not saved
  std::string Background;  // texture name of the plane below the map
  std::string Author;

  bool operator==(const TMap&) const = default;
};

// Game state; the editor uses these two fields only.
struct TFusewickGame {
  bool Shadows = false;
  float TimeFactor = 0;  // duration of the last frame in hundredths of a second
};

// The map being edited.
extern TMap Map;
extern TFusewickGame Game;
// The cell under the mouse, or null. Does not own; valid only until the grid is resized or loaded.
extern TFieldType* SelectedField;
extern std::int32_t SelectedX;
extern std::int32_t SelectedZ;
// Selection name of the cell under the mouse; a value that no cell carries selects nothing.
extern std::int32_t PickedName;
extern bool ShowObjects;
// Frequency of the high-resolution counter, filled by the editor at start.
extern std::int64_t PerfFrequency;
