#pragma once

// What the map comparison commands share: reading their maps, and printing lines.

#include "game/FusewickGlobal.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vorttool {

// Exit code of the comparison commands for a file that cannot be read or written, as diff has it.
inline constexpr int kExitTrouble = 2;

// Reads the map at `path`; one that cannot be read is reported on standard error
// ("PATH: error: MESSAGE") and gives false.
bool LoadMapReporting(const std::string& path, TMap& map);

// Reports the exception being handled as an error of the file at `path`, as LoadMapReporting does.
// Only inside a catch block.
void ReportCurrentError(const std::string& path);

// "1 cell", "2 cells".
std::string Counted(std::size_t count, const char* one, const char* many);

// Writes a line and its line end to standard output.
void PrintLine(std::string_view line);

}  // namespace vorttool
