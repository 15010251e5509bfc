#include "game/GenerateMap.h"

#include "game/FusewickMapOps.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The quadrant symmetries give each of four players a corner of its own: two players would leave
// two of the corners' start points empty, which breaks them.
constexpr TSymmetry kTwoPlayers[] = {TSymmetry::Rotate180};
constexpr TSymmetry kThreePlayers[] = {TSymmetry::Off};
constexpr TSymmetry kFourPlayers[] = {TSymmetry::FourWay, TSymmetry::Rotate90};

// Pillars stand where both lines are an even number of cells from the nearer border. On an odd
// size that is "x and z even"; on an even size counting from one side only would put a pillar on
// the far corner's start point and leave the map without any symmetry.
bool IsPillarLine(std::int32_t line, std::int32_t size) {
  return std::min(line, size - 1 - line) % 2 == 0;
}

void SetBlock(TMap& map, std::int32_t x, std::int32_t z, const std::string& texture) {
  TFieldType& cell = FieldAt(map, x, z);
  cell.Texture = texture;
  cell.FieldType = fieldtype::kBlock;
}

// Walls along the middle lines of the playfield (one line on an odd size, two on an even one) and
// over the bottom left quadrant. The three other quadrants are the rooms: the top left one opens
// to the top right one through a door in the vertical wall, and that one to the bottom right one
// through the door's image across the diagonal. All ways between rooms pass a door, so each
// player's nearest cells are exactly their room, and the rooms are images of each other.
void BuildRooms(TMap& map, const TGenerateSettings& settings) {
  const std::int32_t size = settings.Size;
  const std::int32_t first = size / 2 - (size % 2 == 0 ? 1 : 0);
  const std::int32_t last = size / 2;
  const auto inMiddle = [&](std::int32_t line) { return line >= first && line <= last; };
  // The rooms' innermost row, or the row before it when pillars would stand beside the door.
  std::int32_t door = first - 1;
  if (settings.Pillars && IsPillarLine(door, size)) --door;
  const std::int32_t imageOfDoor = size - 1 - door;
  for (std::int32_t x = 1; x <= size - 2; ++x) {
    for (std::int32_t z = 1; z <= size - 2; ++z) {
      const bool isDoor = (inMiddle(x) && z == door) || (inMiddle(z) && x == imageOfDoor);
      const bool isWall = inMiddle(x) || inMiddle(z) || (x < first && z > last);
      if (isWall && !isDoor) SetBlock(map, x, z, settings.Textures.Pillar);
    }
  }
}

// The corners of the playfield, numbered as the editor numbers its quadrants: clockwise from the
// top left. Two players take opposite corners.
TCellPos StartCorner(int player, int players, std::int32_t size) {
  const int corner = players == 2 && player == 2 ? 3 : player;
  const std::int32_t near = 1;
  const std::int32_t far = size - 2;
  switch (corner) {
    case 1:
      return {near, near};
    case 2:
      return {far, near};
    case 3:
      return {far, far};
    default:
      return {near, far};
  }
}

void CheckSettings(const TGenerateSettings& settings) {
  if (settings.Size < kMinArenaSize || settings.Size > kMaxMapSize) {
    throw std::invalid_argument("arena size out of bounds");
  }
  const std::span<const TSymmetry> symmetries = SymmetriesFor(settings.Players);
  if (std::find(symmetries.begin(), symmetries.end(), settings.Symmetry) == symmetries.end()) {
    throw std::invalid_argument("no fair arena for these players and this symmetry");
  }
}

}  // namespace

std::span<const TSymmetry> SymmetriesFor(int players) {
  switch (players) {
    case 2:
      return kTwoPlayers;
    case 3:
      return kThreePlayers;
    case 4:
      return kFourPlayers;
    default:
      return {};
  }
}

TMap LayOutArena(const TGenerateSettings& settings) {
  CheckSettings(settings);
  const std::int32_t size = settings.Size;
  const TArenaTextures& textures = settings.Textures;
  TMap map;
  SetMapSize(map, size);
  FillPlayfield(map, textures.Floor, fieldtype::kFloor);
  FillBorder(map, textures.Border, fieldtype::kBlock);
  if (settings.Pillars) {
    for (std::int32_t x = 1; x <= size - 2; ++x) {
      for (std::int32_t z = 1; z <= size - 2; ++z) {
        if (IsPillarLine(x, size) && IsPillarLine(z, size)) SetBlock(map, x, z, textures.Pillar);
      }
    }
  }
  if (settings.Players == 3) {
    BuildRooms(map, settings);
  }
  for (int player = 1; player <= settings.Players; ++player) {
    const TCellPos at = StartCorner(player, settings.Players, size);
    FieldAt(map, at.X, at.Z).Special = static_cast<std::uint8_t>(player);
  }
  map.Background = textures.Floor;
  return map;
}

TScatterSettings ArenaScatter(const TGenerateSettings& settings) {
  // The rooms of three players are alike only with all eight images of the square: the door
  // between the first two rooms and the one between the last two are images across a diagonal.
  const bool rooms = settings.Players == 3;
  return {.Shares = settings.Shares,
          .Texture = settings.Textures.Bombable,
          .Symmetry = rooms ? TSymmetry::FourWay : settings.Symmetry,
          .Diagonals = rooms,
          .Seed = settings.Seed,
          .Area = std::nullopt};
}

TMap GenerateMap(const TGenerateSettings& settings) {
  TMap map = LayOutArena(settings);
  ApplyScatter(map, PlanScatter(map, ArenaScatter(settings)));
  return map;
}
