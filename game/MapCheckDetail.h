#pragma once

// The map check's parts, shared by its files.

#include "game/MapCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace mapcheck::detail {

// What a cell on the outer ring does to it.
enum class EdgeRule { Closed, Open, OpensWhenBombed };

// The game's rules of one field type, so that a rule of the game is one line to change.
struct FieldRule {
  bool walkable;       // players get across it (a bombable block opens when bombed)
  bool needsBomb;      // only once a bomb has opened it
  EdgeRule edge;       // on the outer ring
  bool holdsSpecials;  // items and explosions on it can be seen and reached
  bool drawsTexture;   // its Texture is drawn, so it must name one the pack has
};

// The rules of a field type code; null for the codes the game does not know, which draw nothing.
const FieldRule* RuleOf(std::uint8_t fieldType);

inline bool IsStartPoint(const TFieldType& cell) {
  return cell.Special >= special::kPlayer1 && cell.Special <= special::kPlayer4;
}

struct StartPoint {
  int player;  // 1 to 4
  TMapCell cell;
};

// Calls visit(x, z, cell) for every cell in file order (x outer, z inner).
template <typename Visit>
void ForEachCell(const TMap& map, Visit&& visit) {
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    const std::vector<TFieldType>& column = map.Fields[x];
    for (std::size_t z = 0; z < column.size(); ++z) {
      visit(TMapCell{static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)}, column[z]);
    }
  }
}

// "1 cell" / "12 cells" in each language.
QString EnglishCells(std::int64_t count);
QString GermanCells(std::int64_t count);

// Collects findings; cell findings of one code beyond kMaxCellFindingsPerCode are only counted.
class FindingList {
 public:
  // A number fills "%1" of both texts, only when the finding is shown: a broken map asks for
  // many more findings than are shown, and their texts would cost most of the check's time.
  void Add(TFindingSeverity severity, std::optional<TMapCell> cell, std::string_view code,
           QString german, QString english, std::optional<qint64> number = std::nullopt);
  // A cell finding whose texts take more than a number: texts() gives German and English, called
  // only when the finding is shown.
  template <typename Texts>
  void AddCell(TFindingSeverity severity, TMapCell cell, std::string_view code, Texts&& texts) {
    if (Shows(code)) {
      auto [german, english] = texts();
      mFindings.push_back({severity, cell, code, std::move(german), std::move(english)});
    }
  }
  // The findings, errors first, with a summary after the last shown finding of a capped code.
  std::vector<TMapFinding> Take();

 private:
  // Counts a cell finding of `code`; true while the code has shown fewer than the cap.
  bool Shows(std::string_view code) { return ++mCellFindings[code] <= kMaxCellFindingsPerCode; }

  std::vector<TMapFinding> mFindings;
  std::map<std::string_view, int> mCellFindings;  // per code, shown or not
};

class WalkGrid;

void CheckStartPoints(const TMap& map, const WalkGrid& grid, FindingList& findings);
void CheckCells(const TMap& map, FindingList& findings);
void CheckAssetNames(const TMap& map, const TAssetPack& assets, FindingList& findings);

}  // namespace mapcheck::detail
