#pragma once

// A classic arena made from a seed: a border ring of blocks, pillars on the cells whose x and z
// are both even, the start points in the corners of the playfield, then the scatter
// (game/Scatter.h) over the playfield. The same settings and seed give the same map everywhere.
//
//   TGenerateSettings settings;
//   settings.Size = 15;
//   settings.Seed = 3;
//   const TMap map = GenerateMap(settings);
//
// Every player gets the same chances by construction: the symmetry must carry each player's
// corner onto every other's (SymmetriesFor). Three corners have no such symmetry, so three players
// get three rooms of the same shape instead: the quadrants of the playfield, joined by one door
// each, with the fourth quadrant walled up.

#include "game/FusewickGlobal.h"
#include "game/Scatter.h"
#include "game/Symmetry.h"

#include <cstdint>
#include <span>
#include <string>

inline constexpr std::int32_t kMinArenaSize = 7;
inline constexpr int kMinArenaPlayers = 2;
inline constexpr int kMaxArenaPlayers = 4;

// Textures of the default asset pack.
struct TArenaTextures {
  std::string Border = "02_stonewall";
  std::string Floor = "01_grass";   // also the background
  std::string Pillar = "05_brick";  // also the walls between three players' rooms
  std::string Bombable = "06_crate";
};

struct TGenerateSettings {
  std::int32_t Size = 15;                   // kMinArenaSize to kMaxMapSize
  int Players = 4;                          // kMinArenaPlayers to kMaxArenaPlayers
  TSymmetry Symmetry = TSymmetry::FourWay;  // one of SymmetriesFor(Players)
  bool Pillars = true;
  TScatterShares Shares;
  TArenaTextures Textures;
  std::uint64_t Seed = 0;
};

// The symmetries that give `players` players the same chances, the default first: four players
// fourway or rot90; two players in opposite corners rot180; three players off.
// Empty for other player counts.
std::span<const TSymmetry> SymmetriesFor(int players);

// The arena before the scatter: border, pillars, rooms and start points.
TMap LayOutArena(const TGenerateSettings& settings);

// The scatter the generator runs on the laid-out arena.
TScatterSettings ArenaScatter(const TGenerateSettings& settings);

// Raises std::invalid_argument for settings outside the bounds above or the scatter's.
TMap GenerateMap(const TGenerateSettings& settings);
