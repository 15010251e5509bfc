#pragma once

// Which cells use a texture, a field type or an object, found as drawing finds them: a texture
// name in any letter case, cut before its first "." (as the registry binds it: no registered
// name holds a dot), an object name as DrawModel looks it up (letter case ignored, ".3ds" added
// to a name without a dot). The palettes count their entries with it, and select and replace
// every cell of one.

#include "editor/document/CellSelection.h"
#include "game/FusewickGlobal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TMapEdit;

namespace celluse {

enum class TPart : std::uint8_t { Texture, FieldType, Object };

// One entry of a palette: a texture, a field type (0..4) or an object, as the palette names it.
struct TChoice {
  TPart Part = TPart::Texture;
  std::string Name;  // a texture or an object, in Windows-1252
  std::uint8_t FieldType = 0;

  static TChoice Texture(std::string name) { return {TPart::Texture, std::move(name), 0}; }
  static TChoice Field(std::uint8_t fieldType) { return {TPart::FieldType, {}, fieldType}; }
  static TChoice Object(std::string name) { return {TPart::Object, std::move(name), 0}; }
  bool operator==(const TChoice&) const = default;
};

// Whether the cell uses the choice. A cell without an object uses no object.
bool Uses(const TFieldType& cell, const TChoice& choice);

// How many cells use each texture, field type and object of a map, counted once in one pass.
class TUseCounts {
 public:
  explicit TUseCounts(const TMap& map);
  std::size_t Of(const TChoice& choice) const;

 private:
  // By the name's key: upper case, texture names cut before their first ".", object names with
  // ".3DS" added where they have no dot.
  std::unordered_map<std::string, std::size_t> mTextures;
  std::unordered_map<std::string, std::size_t> mObjects;
  std::array<std::size_t, 256> mFieldTypes{};
};

// The cells that use the choice; empty when none does.
TCellSelection CellsUsing(const TMap& map, const TChoice& choice);

// Puts `replacement` on every cell that uses `choice`: its texture, its field type or its object,
// nothing else of the cell. Works on the whole map, so no symmetry applies. Replacing a choice of
// one part by one of another, or by itself, changes nothing.
void ReplaceEverywhere(TMapEdit& edit, const TChoice& choice, const TChoice& replacement);

}  // namespace celluse
