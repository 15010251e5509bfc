#pragma once

// The words of the status bar in both languages of the editor: the symmetries, the field types,
// a cell's content and what a click does.

#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"
#include "platform/Language.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace statustexts {

using platform::TLanguage;

// The field types by their codes, as the field type palette names them.
inline constexpr platform::TText kFieldTypeNames[] = {{"Boden", "Floor"},
                                                      {"Block", "Block"},
                                                      {"Sprengbar", "Explodable"},
                                                      {"Wasserfläche", "Waterplane"},
                                                      {"Leer", "Empty"}};

QString SymmetryName(TSymmetry symmetry, TLanguage language);
QString FieldTypeName(std::uint8_t fieldType, TLanguage language);
QString SpecialName(std::uint8_t special, TLanguage language);

// The item tool's choices, in the order of its menu: the four items and the eraser (no item).
inline constexpr std::uint8_t kItemChoices[] = {special::kItemBomb, special::kItemRange,
                                                special::kItemSpeed, special::kItemSkull,
                                                special::kNone};
// An item as SpecialName says it; no item is the item tool's eraser.
QString ItemName(std::uint8_t item, TLanguage language);

// The cell under the pointer: position, texture, field type, object and special, in words;
// empty without a cell or beside the map.
QString CellStatus(const TMap& map, std::optional<TCellPos> cell, TLanguage language);

// The map's size, what a click does (`tool`: the tool's own words) and the symmetry.
QString ToolStatus(std::int32_t mapSize, const QString& tool, TSymmetry symmetry,
                   TLanguage language);

// What hides or changes the look of the map, each with its key: the mirrored copy, the shadows,
// hidden objects, the under-water look. Empty when none is on.
QString ViewStatus(const TMap& map, bool shadows, bool showObjects, TLanguage language);

}  // namespace statustexts
