#pragma once

// The words of the tools and the status bar in both languages of the editor: names of the tools
// and symmetries, and a cell's content as words.

#include "editor/document/MapTools.h"
#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"
#include "platform/Language.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tooltexts {

using platform::TLanguage;

QString ToolName(maptools::TTool tool, TLanguage language);
// What the tool does, for its tooltip.
QString ToolHint(maptools::TTool tool, TLanguage language);
QString SymmetryName(TSymmetry symmetry, TLanguage language);
QString FieldTypeName(std::uint8_t fieldType, TLanguage language);
QString SpecialName(std::uint8_t special, TLanguage language);

// The cell under the pointer: position, texture, field type, object and special, in words;
// empty without a cell or beside the map.
QString CellStatus(const TMap& map, std::optional<TCellPos> cell, TLanguage language);

// The map's size and what a click does: the tool with its brush size, or object placement, and
// the symmetry.
QString ToolStatus(const TMap& map, maptools::TTool tool, std::int32_t brushSize, bool objectMode,
                   TSymmetry symmetry, TLanguage language);

}  // namespace tooltexts
