#pragma once

// The conflicts a merge leaves beside the map ("arena.vmp.conflicts"), so that the editor can walk
// them: a comment, then for the map-wide values and for each cell one line of what ours did and one
// of what theirs did, the lines the merge prints (game/MapChangeText.h). UTF-8, LF line ends.
//
//   3,4: ours: texture rand → wall, fieldtype block → floor
//   3,4: theirs: texture rand → sand

#include "game/MapMerge.h"

#include <string>
#include <string_view>
#include <vector>

// "arena.vmp" -> "arena.vmp.conflicts".
std::string ConflictsFileOf(const std::string& mapPath);

// The conflicts as the merge prints them: the map's two lines first, then two per cell.
std::vector<std::string> ConflictLines(const TMapConflicts& conflicts);

// Creates or replaces the file through the file layer.
void WriteMapConflicts(const std::string& path, const TMapConflicts& conflicts);

// The conflicts of a file's bytes. The values a side did not change are not in the file: a read
// change holds only its listed parts (and properties), which is what TheirsCell needs. Raises
// EConvertError naming the line and `path` for anything but the lines the merge writes (each cell
// and the map with exactly one line of each side); cells come in file order.
TMapConflicts ParseMapConflicts(std::string bytes, const std::string& path);

// Reads the file (EInOutError when it cannot be read), then as ParseMapConflicts.
TMapConflicts ReadMapConflicts(const std::string& path);
