// Where the map breaks the symmetry it should have, by the editor's own mapping of cells and
// players.
#include "game/FairnessDetail.h"

#include <QStringList>

#include <cstddef>
#include <utility>

namespace fairness::detail {

namespace {

using mapcheck::detail::ForEachCell;
using mapcheck::detail::IsStartPoint;

// The item on a cell; 0 for none (start points and explosions are no items).
std::uint8_t ItemOf(const TFieldType& field) {
  // Specials that are no items all become the same value, so start points of two different players
  // do not count as an item difference; AddSymmetryBreaks judges start points on their own.
  return mapcheck::IsItem(field.Special) ? field.Special : special::kNone;
}

// Keeps the words for a property next to its comparison, so the test in Differs and the text in
// AddCellBreak work from the same rows. A new property needs one more row and nothing else. The
// lambdas capture nothing, which lets them convert to plain function pointers.
struct Part {
  const char* german;
  const char* english;
  bool (*differs)(const TFieldType&, const TFieldType&);
};

constexpr Part kParts[] = {
    {"Feldtyp", "field type",
     [](const TFieldType& a, const TFieldType& b) { return a.FieldType != b.FieldType; }},
    {"Textur", "texture",
     [](const TFieldType& a, const TFieldType& b) { return a.Texture != b.Texture; }},
    {"Objekt", "object",
     [](const TFieldType& a, const TFieldType& b) { return a.Object != b.Object; }},
    {"Gegenstand", "item",
     [](const TFieldType& a, const TFieldType& b) { return ItemOf(a) != ItemOf(b); }},
};

// Stops at the first difference, as a yes or no is enough here; AddCellBreak goes through the
// table again to name all of them.
bool Differs(const TFieldType& a, const TFieldType& b) {
  for (const Part& part : kParts) {
    if (part.differs(a, b)) return true;
  }
  return false;
}

QString Place(TCellPos at) { return QStringLiteral("%1,%2").arg(at.X).arg(at.Z); }

void AddCellBreak(TMapCell cell, const TFieldType& field, TCellPos image,
                  const TFieldType& imageField, FindingList& findings) {
  // The text is handed over as a function, which leaves building it to AddCell. The lambda
  // captures the parameters by reference, so it must not be run after this function has returned.
  findings.AddCell(TFindingSeverity::Warning, cell, mapcheck::kSymmetryBreak, [&] {
    QStringList german;
    QStringList english;
    // Collects the words in table order: cells that differ in texture and item end up as
    // "(texture, item)".
    for (const Part& part : kParts) {
      if (part.differs(field, imageField)) {
        german << QString::fromLatin1(part.german);
        english << QString::fromLatin1(part.english);
      }
    }
    const QString place = Place(image);
    return std::pair{QStringLiteral("nicht symmetrisch: das Gegenstück %1 weicht ab (%2)")
                         .arg(place, german.join(QStringLiteral(", "))),
                     QStringLiteral("not symmetric: the image cell %1 differs (%2)")
                         .arg(place, english.join(QStringLiteral(", ")))};
  });
}

// Under a quadrant symmetry the image is the start point of the player the editor gives that
// quadrant (imagePlayer); under a two-way one the editor places no start points itself, so any
// player's start point will do (imagePlayer 0).
void AddStartBreak(TMapCell cell, int player, TCellPos image, int imagePlayer,
                   FindingList& findings) {
  findings.AddCell(TFindingSeverity::Warning, cell, mapcheck::kSymmetryBreak, [&] {
    const QString place = Place(image);
    // The value 0 can stand for "any player" because players are numbered from 1. Each `.arg`
    // fills the lowest marker left, so the player goes into %1 although %2 comes first in the
    // sentence.
    if (imagePlayer == 0) {
      return std::pair{QStringLiteral("nicht symmetrisch: das Gegenstück %2 des Startpunkts von "
                                      "Spieler %1 ist kein Startpunkt")
                           .arg(player)
                           .arg(place),
                       QStringLiteral("not symmetric: the image %2 of player %1's start point is "
                                      "no start point")
                           .arg(player)
                           .arg(place)};
    }
    return std::pair{QStringLiteral("nicht symmetrisch: das Gegenstück %2 des Startpunkts von "
                                    "Spieler %1 ist nicht der Startpunkt von Spieler %3")
                         .arg(player)
                         .arg(place)
                         .arg(imagePlayer),
                     QStringLiteral("not symmetric: the image %2 of player %1's start point is "
                                    "not player %3's start point")
                         .arg(player)
                         .arg(place)
                         .arg(imagePlayer)};
  });
}

}  // namespace

// Visits every cell and gives it at most one finding for its contents and one for its start point,
// so a cell can have both. Images already visited are not skipped, so a differing pair can be
// reported from each of its ends.
void AddSymmetryBreaks(const TMap& map, TSymmetry symmetry, FindingList& findings) {
  std::vector<TCellMapping> mappings = MappingsOf(symmetry);
  // Only mappings other than Same are compared; if none is left, the walk over the map is not
  // needed.
  std::erase(mappings, TCellMapping::Same);
  if (mappings.empty()) {
    return;
  }
  // The number of columns is taken as the side of a square, and cells are mapped within that
  // square.
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  const bool quadrants = MirrorsStartPoints(symmetry);
  // A cell's image, or null where a short column lacks it.
  const auto fieldAt = [&](TCellPos at) -> const TFieldType* {
    // X is used as an index without a check, so an image must lie inside the square; only Z is
    // tested, because columns may differ in length.
    const std::vector<TFieldType>& column = map.Fields[static_cast<std::size_t>(at.X)];
    return static_cast<std::size_t>(at.Z) < column.size() ? &column[static_cast<std::size_t>(at.Z)]
                                                          : nullptr;
  };
  ForEachCell(map, [&](TMapCell cell, const TFieldType& field) {
    const TCellPos at{cell.X, cell.Z};
    // A column longer than the map is wide lies outside every symmetry.
    if (cell.Z >= size) return;
    for (const TCellMapping mapping : mappings) {
      const TCellPos image = MapCell(mapping, size, at);
      const TFieldType* imageField = fieldAt(image);
      if (imageField != nullptr && Differs(field, *imageField)) {
        AddCellBreak(cell, field, image, *imageField, findings);
        // The first image that differs is enough, so a cell with several images names just one of
        // them.
        break;
      }
    }
    if (!IsStartPoint(field)) return;
    // A second pass over the mappings, because the first may have stopped early and a start point
    // can break the symmetry where the cells otherwise match.
    for (const TCellMapping mapping : mappings) {
      const TCellPos image = MapCell(mapping, size, at);
      const TFieldType* imageField = fieldAt(image);
      // A missing image is passed over, here as in the loop above, and not counted as a break.
      if (imageField == nullptr) continue;
      if (!quadrants) {
        if (!IsStartPoint(*imageField)) {
          AddStartBreak(cell, field.Special, image, 0, findings);
          break;
        }
        continue;
      }
      const std::uint8_t wanted = MappedPlayer(mapping, field.Special);
      // On a start point Special is the player's number, so one comparison catches both an image
      // that is no start point and one that belongs to the wrong player.
      if (imageField->Special != wanted) {
        AddStartBreak(cell, field.Special, image, wanted, findings);
        break;
      }
    }
  });
}

}  // namespace fairness::detail
