#pragma once

// The map check: what will spoil a map in the game, found before the players find it. It needs
// no widgets and no context; the editor's list and `vorttool map check` show the same findings.
//
//   const TAssetPack assets(*ListSceneAssetNames(folder));
//   for (const TMapFinding& finding : CheckMap(map, assets)) ...

#include "game/FusewickGlobal.h"
#include "game/SceneAssets.h"
#include "game/Symmetry.h"
#include "render/TextureNames.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TFindingSeverity { Error, Warning };

struct TMapCell {
  std::int32_t X = 0;
  std::int32_t Z = 0;

  bool operator==(const TMapCell&) const = default;
};

struct TMapFinding {
  TFindingSeverity Severity = TFindingSeverity::Error;
  std::optional<TMapCell> Cell;  // none for findings about the whole map
  std::string_view Code;         // one of mapcheck::k...; stable for scripts
  QString German;
  QString English;
};

// The codes of the findings.
namespace mapcheck {
inline constexpr std::string_view kNoStartPoints = "no-start-points";
inline constexpr std::string_view kMissingStartPoint = "missing-start-point";
inline constexpr std::string_view kDuplicateStartPoint = "duplicate-start-point";
inline constexpr std::string_view kStartNotFloor = "start-not-floor";
inline constexpr std::string_view kUnreachableStart = "unreachable-start";
inline constexpr std::string_view kOpenEdge = "open-edge";
inline constexpr std::string_view kBombableEdge = "bombable-edge";
inline constexpr std::string_view kMissingTexture = "missing-texture";
inline constexpr std::string_view kNoTexture = "no-texture";
inline constexpr std::string_view kMissingObject = "missing-object";
inline constexpr std::string_view kMissingBackground = "missing-background";
inline constexpr std::string_view kUnknownFieldType = "unknown-fieldtype";
inline constexpr std::string_view kUnknownSpecial = "unknown-special";
inline constexpr std::string_view kItemOnBlock = "item-on-block";
inline constexpr std::string_view kExplosionOnBlock = "explosion-on-block";
inline constexpr std::string_view kEmptyAuthor = "empty-author";

// Cell findings of one code beyond this many are summed up in one more finding without a cell,
// so that a broken file gives a readable list.
inline constexpr int kMaxCellFindingsPerCode = 20;

// The item codes 7 to 10: bomb, range, speed, skull.
inline bool IsItem(std::uint8_t specialCode) {
  return specialCode >= special::kItemBomb && specialCode <= special::kItemSkull;
}

// True for the field types an item can lie on and be picked up from (floor and bombable blocks),
// by the game's rules of the check; the editor's item tool keeps to them.
bool HoldsItem(std::uint8_t fieldType);
}  // namespace mapcheck

// The asset pack as drawing sees it: the texture registry's and the object library's names,
// looked up by the same rules as BindTexture and DrawModel.
class TAssetPack {
 public:
  explicit TAssetPack(TAssetNames names);

  bool HasTexture(std::string_view name) const;
  bool HasModel(std::string_view name) const;

 private:
  TAssetNames mNames;
  render::TTextureNameIndex mTextures;
};

// Every finding for the map, errors first, each group in a fixed order of rules and cells. The
// fairness analysis's findings (game/Fairness.h, with its default bomb cost and flame range) come
// last; `symmetry` is the one the map should have.
std::vector<TMapFinding> CheckMap(const TMap& map, const TAssetPack& assets,
                                  TSymmetry symmetry = TSymmetry::Off);
