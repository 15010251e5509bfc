/*
 * Builds the status bar's lines from map values and the user's choices, in the language asked for.
 * Each function picks a German and English pair and fills its numbered places; the functions for
 * whole lines take their words for single codes from the functions for names. A field type or
 * special code with no name of its own still gives a text with its number, while a symmetry is
 * looked up without a check. Nothing is kept between calls but constant tables.
 */
#include "editor/tools/StatusTexts.h"

#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"

#include <QStringList>

#include <string>

namespace statustexts {

namespace {

using platform::TText;

// Names from the map are Windows-1252 bytes; Qt's usual conversion would read them as UTF-8 and
// spoil every umlaut.
QString Bytes(const std::string& name) { return platform::FromWindows1252(name); }

}  // namespace

QString SymmetryName(TSymmetry symmetry, TLanguage language) {
  // The entries stand in the order of TSymmetry's values, which index them unchecked, so a new
  // symmetry needs its entry at the same place.
  static const TText kNames[] = {{"Aus", "Off"},
                                 {"Links/rechts spiegeln", "Mirror left/right"},
                                 {"Oben/unten spiegeln", "Mirror top/bottom"},
                                 {"Vierfach (Viertel)", "Four-way (quadrants)"},
                                 {"Drehung 180°", "Rotation 180°"},
                                 {"Drehung 90°", "Rotation 90°"}};
  return kNames[static_cast<int>(symmetry)].In(language);
}

QString FieldTypeName(std::uint8_t fieldType, TLanguage language) {
  if (fieldType < std::size(kFieldTypeNames)) {
    return kFieldTypeNames[fieldType].In(language);
  }
  // The five names cover the codes 0 to 4; code 5 gives "field type 5".
  return TText{"Feldtyp %1", "field type %1"}.In(language).arg(fieldType);
}

QString SpecialName(std::uint8_t special, TLanguage language) {
  if (special == special::kNone) {
    return TText{"nichts Besonderes", "nothing special"}.In(language);
  }
  if (special >= special::kPlayer1 && special <= special::kPlayer4) {
    // The code itself is printed as the player's number, so kPlayer1 to kPlayer4 have to stay 1 to
    // 4.
    return TText{"Startpunkt Spieler %1", "start point of player %1"}.In(language).arg(special);
  }
  // One entry per code, running on from kExplosionFirstHalf; both explosion codes read the same.
  static const TText kNames[] = {{"Explosion", "explosion"},    {"Explosion", "explosion"},
                                 {"Extra Bombe", "bomb item"},  {"Extra Reichweite", "range item"},
                                 {"Extra Tempo", "speed item"}, {"Extra Totenkopf", "skull item"}};
  // Signed, so that a code below the first explosion code gives a negative index and falls through
  // to the numbered text.
  const int index = special - special::kExplosionFirstHalf;
  if (index >= 0 && index < static_cast<int>(std::size(kNames))) {
    return kNames[index].In(language);
  }
  return TText{"Sonderwert %1", "special code %1"}.In(language).arg(special);
}

QString ItemName(std::uint8_t item, TLanguage language) {
  return item == special::kNone ? TText{"Radierer", "eraser"}.In(language)
                                : SpecialName(item, language);
}

QString CellStatus(const TMap& map, std::optional<TCellPos> cell, TLanguage language) {
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  // The map is square, so one size bounds both axes: with size 20, 0 to 19 pass. This has to come
  // before FieldAt reads the cell.
  if (!cell || cell->X < 0 || cell->X >= size || cell->Z < 0 || cell->Z >= size) {
    return QString();
  }
  const TFieldType& field = FieldAt(map, cell->X, cell->Z);
  const QString object =
      field.Object.empty() ? TText{"kein Objekt", "no object"}.In(language)
                           : TText{"Objekt %1", "object %1"}.In(language).arg(Bytes(field.Object));
  // The numbers go in one by one, the names together in a single arg call: a name that happens to
  // contain "%4" is then not taken for a place to fill.
  return TText{"Feld %1, %2: Textur %3, %4, %5, %6", "Cell %1, %2: texture %3, %4, %5, %6"}
      .In(language)
      .arg(cell->X)
      .arg(cell->Z)
      .arg(Bytes(field.Texture), FieldTypeName(field.FieldType, language), object,
           SpecialName(field.Special, language));
}

QString ToolStatus(std::int32_t mapSize, const QString& tool, TSymmetry symmetry,
                   TLanguage language) {
  // One arg call fills both places of %1, so size 20 reads "Map 20 × 20".
  return TText{"Karte %1 × %1  |  %2  |  Symmetrie: %3", "Map %1 × %1  |  %2  |  Symmetry: %3"}
      .In(language)
      .arg(mapSize)
      .arg(tool, SymmetryName(symmetry, language));
}

QString ViewStatus(const TMap& map, bool shadows, bool showObjects, TLanguage language) {
  // The order here is the order shown. Objects are the one entry turned round, as it is their
  // absence that is worth a word.
  const struct {
    bool on;
    TText text;
  } parts[] = {{map.Mirror, {"Spiegelung (M)", "Mirror (M)"}},
               {shadows, {"Schatten (S)", "Shadows (S)"}},
               {!showObjects, {"Objekte ausgeblendet (O)", "Objects hidden (O)"}},
               {map.UnderWater, {"Unterwasser", "Under water"}}};
  QStringList shown;
  for (const auto& part : parts) {
    if (part.on) {
      shown << part.text.In(language);
    }
  }
  return shown.join(QStringLiteral("  |  "));
}

}  // namespace statustexts
