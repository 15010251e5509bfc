// Cell by cell: the outer ring, codes the game does not know, items and explosions in blocks.
#include "game/MapCheckDetail.h"

#include <cstddef>

namespace mapcheck::detail {

namespace {

// The cell must lie in the map, since its column is indexed unchecked. z is measured against the
// cell's own column, and adding one to the index, not taking one from the size, keeps the unsigned
// sums from wrapping. With 10 columns, x 0 and x 9 are on the ring.
bool OnOuterRing(const TMap& map, TMapCell cell) {
  const std::size_t x = static_cast<std::size_t>(cell.X);
  const std::size_t z = static_cast<std::size_t>(cell.Z);
  return x == 0 || x + 1 == map.Fields.size() || z == 0 || z + 1 == map.Fields[x].size();
}

// An opening that is there from the start is an error; one that needs a bomb first is a warning.
void CheckEdge(const FieldRule& rule, TMapCell cell, FindingList& findings) {
  switch (rule.edge) {
    case EdgeRule::Closed:
      break;
    case EdgeRule::Open:
      findings.Add(TFindingSeverity::Error, cell, kOpenEdge,
                   QStringLiteral("der äußere Ring ist offen: Spieler können hier die Karte "
                                  "verlassen"),
                   QStringLiteral("the outer ring is open: players can walk off the map here"));
      break;
    case EdgeRule::OpensWhenBombed:
      findings.Add(TFindingSeverity::Warning, cell, kBombableEdge,
                   QStringLiteral("ein sprengbarer Block öffnet hier den äußeren Ring, wenn er "
                                  "gesprengt wird"),
                   QStringLiteral("a bombable block opens the outer ring here when it is bombed"));
      break;
  }
}

// Codes other than items and explosions add nothing here. A start point that is not on floor is
// left to CheckStartPoints.
void CheckSpecialInBlock(const TFieldType& field, TMapCell cell, FindingList& findings) {
  if (IsItem(field.Special)) {
    findings.Add(TFindingSeverity::Warning, cell, kItemOnBlock,
                 QStringLiteral("ein Gegenstand in einem Block ist nicht zu erreichen"),
                 QStringLiteral("an item inside a block cannot be reached"));
  } else if (field.Special == special::kExplosionFirstHalf ||
             field.Special == special::kExplosionSecondHalf) {
    findings.Add(TFindingSeverity::Warning, cell, kExplosionOnBlock,
                 QStringLiteral("eine Explosion liegt in einem Block"),
                 QStringLiteral("an explosion is placed inside a block"));
  }
}

}  // namespace

void CheckCells(const TMap& map, FindingList& findings) {
  ForEachCell(map, [&](TMapCell cell, const TFieldType& field) {
    // Without a rule neither the edge nor the block check can be made, so an unknown field type
    // gets its own error in their place.
    if (const FieldRule* rule = RuleOf(field.FieldType)) {
      if (OnOuterRing(map, cell)) {
        CheckEdge(*rule, cell, findings);
      }
      if (!rule->holdsSpecials) {
        CheckSpecialInBlock(field, cell, findings);
      }
    } else {
      findings.Add(TFindingSeverity::Error, cell, kUnknownFieldType,
                   QStringLiteral("Feldtyp %1 kennt das Spiel nicht; die Zelle zeichnet nichts"),
                   QStringLiteral("field type %1 is unknown to the game; the cell draws nothing"),
                   field.FieldType);
    }
    // kItemSkull itself still passes. The test stands outside the rule branch, so one cell can be
    // reported for both its field type and its special code.
    if (field.Special > special::kItemSkull) {
      findings.Add(TFindingSeverity::Error, cell, kUnknownSpecial,
                   QStringLiteral("Sondercode %1 kennt das Spiel nicht"),
                   QStringLiteral("special code %1 is unknown to the game"), field.Special);
    }
  });
}

}  // namespace mapcheck::detail
