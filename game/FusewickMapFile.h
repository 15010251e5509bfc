#pragma once

// Map files (.vmp): plain text, one value per line, CR LF line ends, Windows-1252 text.
// Written as version "1.4"; read from "1.1" to "1.4" and, with the oldest layout, any other
// first line.

#include "game/FusewickGlobal.h"

#include <cstdint>
#include <string>

inline constexpr const char* kMapFileVersion = "1.4";

// Writes the map in the "1.4" layout. The file is replaced only once it is complete: a save that
// fails (EInOutError, or ERangeError for a grid that is not square) leaves the old file as it was.
void SaveMap(const TMap& map, const std::string& path);

// The bytes SaveMap writes.
std::string MapFileBytes(const TMap& map);

// What a load found out about the file beside the map itself.
struct TMapFileCells {
  std::int64_t inFile = 0;  // cells the file holds in full
  std::int64_t ofMap = 0;   // N x N
  // A file that ends inside its cells is no error: the cells it lacks are empty floor.
  bool EndedInsideTheCells() const { return inFile < ofMap; }
};

// Reads a map file of any version into the map. Fields the file's version lacks keep or take
// their documented values; WaterPhase becomes a random whole number 0..359; a "1.3" or "1.4"
// file replaces ParticleSystem with the file's weather. On failure (EInOutError, EConvertError,
// ERangeError, EOutOfMemory) neither the map nor ParticleSystem changes; a line that does not
// convert (or is too long) is named after the platform's text: "<text>: <path>, Zeile <n>".
TMapFileCells LoadMap(TMap& map, const std::string& path);

// The same, from a file's bytes already in memory (errors name no file).
TMapFileCells LoadMapFromBytes(TMap& map, std::string bytes);
