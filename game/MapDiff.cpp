/*
 * Finds where two maps differ and copies chosen differences from one to the other. The map-wide
 * values are gathered into a header first, which WithProperty then opens one property at a time
 * for both comparing and copying. Cells work the same way with a set of bits, one for each part.
 * CompareMaps joins the two results, and the merge uses the copying half to carry changes over.
 */
#include "game/MapDiff.h"

#include <cstddef>
#include <tuple>

TMapHeader TMapHeader::Of(const TMap& map) {
  // Snow is asked first, so a map with both flags on counts as snow.
  const TWeather weather = map.Snow ? TWeather::Snow : map.Rain ? TWeather::Rain : TWeather::None;
  return TMapHeader{static_cast<std::int32_t>(map.Fields.size()),
                    map.Author,
                    map.Background,
                    map.WaterPlane,
                    weather,
                    map.UnderWater};
}

void TMapHeader::ApplyTo(TMap& map) const {
  map.Author = Author;
  map.Background = Background;
  map.WaterPlane = WaterPlane;
  // Both flags come from the one value, so at most one is on afterwards. A map that had both keeps
  // only snow.
  map.Snow = Weather == TWeather::Snow;
  map.Rain = Weather == TWeather::Rain;
  map.UnderWater = UnderWater;
}

namespace {

// Calls visit with the field `property` names in each of the two headers.
template <typename A, typename B, typename Visit>
auto WithProperty(A& a, B& b, TMapProperty property, Visit&& visit) {
  // The two header types are deduced separately, so CopyProperty can pass a const source and a
  // writable target. UnderWater is handled after the switch, which gives every path a return; a
  // new property needs its own case or it would be treated as UnderWater.
  switch (property) {
    case TMapProperty::Size:
      return visit(a.Size, b.Size);
    case TMapProperty::Author:
      return visit(a.Author, b.Author);
    case TMapProperty::Background:
      return visit(a.Background, b.Background);
    case TMapProperty::WaterPlane:
      return visit(a.WaterPlane, b.WaterPlane);
    case TMapProperty::Weather:
      return visit(a.Weather, b.Weather);
    case TMapProperty::UnderWater:
      break;
  }
  return visit(a.UnderWater, b.UnderWater);
}

}  // namespace

bool SameProperty(const TMapHeader& a, const TMapHeader& b, TMapProperty property) {
  return WithProperty(a, b, property, [](const auto& x, const auto& y) { return x == y; });
}

void CopyProperty(const TMapHeader& from, TMapHeader& to, TMapProperty property) {
  WithProperty(from, to, property, [](const auto& x, auto& y) { y = x; });
}

THeaderChange CompareHeaders(const TMapHeader& before, const TMapHeader& after) {
  THeaderChange change{before, after, {}};
  for (const TMapProperty property : kMapProperties) {
    if (!SameProperty(before, after, property)) {
      change.Properties.push_back(property);
    }
  }
  return change;
}

// Cells that differ in texture and special code give 1 | 4 = 5; equal cells give 0.
std::uint8_t DifferingParts(const TFieldType& a, const TFieldType& b) {
  std::uint8_t parts = 0;
  if (a.Texture != b.Texture) parts |= cellpart::kTexture;
  if (a.FieldType != b.FieldType) parts |= cellpart::kFieldType;
  if (a.Special != b.Special) parts |= cellpart::kSpecial;
  if (a.Object != b.Object) parts |= cellpart::kObject;
  return parts;
}

// With parts 5 the texture and the special code are copied, while field type and object stay as
// they are.
void CopyParts(const TFieldType& from, TFieldType& to, std::uint8_t parts) {
  if ((parts & cellpart::kTexture) != 0) to.Texture = from.Texture;
  if ((parts & cellpart::kFieldType) != 0) to.FieldType = from.FieldType;
  if ((parts & cellpart::kSpecial) != 0) to.Special = from.Special;
  if ((parts & cellpart::kObject) != 0) to.Object = from.Object;
}

// x decides first, so 2,9 comes before 3,0. Equal cells are before each other in neither
// direction, which MergeCells uses to recognise the same cell.
bool InFileOrder(TCellPos a, TCellPos b) { return std::tie(a.X, a.Z) < std::tie(b.X, b.Z); }

TMapDiff CompareMaps(const TMap& before, const TMap& after) {
  TMapDiff diff{CompareHeaders(TMapHeader::Of(before), TMapHeader::Of(after)), {}};
  static const TFieldType kNewCell;
  for (std::size_t x = 0; x < after.Fields.size(); ++x) {
    const std::vector<TFieldType>& column = after.Fields[x];
    const std::vector<TFieldType>* oldColumn =
        x < before.Fields.size() ? &before.Fields[x] : nullptr;
    for (std::size_t z = 0; z < column.size(); ++z) {
      // When a map grows from 10 to 12, cell 11,0 has no old cell and is compared with kNewCell,
      // so it is listed only if something was put there.
      const TFieldType& old =
          oldColumn != nullptr && z < oldColumn->size() ? (*oldColumn)[z] : kNewCell;
      const std::uint8_t parts = DifferingParts(old, column[z]);
      if (parts != 0) {
        diff.Cells.push_back(
            TCellChange{TCellPos{static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)}, old,
                        column[z], parts});
      }
    }
  }
  return diff;
}
