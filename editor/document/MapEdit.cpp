#include "editor/document/MapEdit.h"

#include "game/FusewickMapOps.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kZBits = 16;

// A change that reaches at least one cell in this many is recorded by comparing the whole map.
constexpr std::size_t kWholeMapShare = 8;

std::uint32_t CellKey(std::int32_t x, std::int32_t z) {
  return (static_cast<std::uint32_t>(x) << kZBits) | static_cast<std::uint32_t>(z);
}

std::int32_t KeyX(std::uint32_t key) { return static_cast<std::int32_t>(key >> kZBits); }
std::int32_t KeyZ(std::uint32_t key) {
  return static_cast<std::int32_t>(key & ((1u << kZBits) - 1));
}

}  // namespace

TMapEdit::TMapEdit(TMap& map) : mMap(map) {}

TMapEdit::~TMapEdit() = default;

TFieldType& TMapEdit::Cell(std::int32_t x, std::int32_t z) {
  TFieldType& cell = FieldAt(mMap, x, z);
  // Once the whole map is kept, it already holds every cell's "before".
  if (!mMapBefore) {
    mCellsBefore.try_emplace(CellKey(x, z), cell);
  }
  return cell;
}

TMap& TMapEdit::Settings() {
  if (!mMapBefore && !mSettingsBefore) {
    mSettingsBefore = TMapProperties::Of(mMap);
  }
  return mMap;
}

TMap& TMapEdit::WholeMap() {
  if (!mMapBefore) {
    // The copy is the map before the edit once the parts changed so far are put back.
    mMapBefore = std::make_unique<TMap>(mMap);
    for (const auto& [key, before] : mCellsBefore) {
      FieldAt(*mMapBefore, KeyX(key), KeyZ(key)) = before;
    }
    if (mSettingsBefore) {
      mSettingsBefore->ApplyTo(*mMapBefore);
    }
    mCellsBefore.clear();
    mSettingsBefore.reset();
  }
  return mMap;
}

void TMapEdit::ExpectCells(std::size_t cells) {
  const std::size_t size = mMap.Fields.size();
  if (cells > 0 && cells * kWholeMapShare >= size * size) {
    WholeMap();
  }
}

TMapDelta TMapEdit::Delta() const {
  if (mMapBefore) {
    return TMapDelta::Between(*mMapBefore, mMap);
  }
  TMapDelta delta;
  if (mSettingsBefore) {
    delta.RecordProperties(*mSettingsBefore, TMapProperties::Of(mMap));
  }
  // Recorded in (x, z) order, so each cell is appended to the step's ordered list.
  std::vector<std::uint32_t> keys;
  keys.reserve(mCellsBefore.size());
  for (const auto& entry : mCellsBefore) {
    keys.push_back(entry.first);
  }
  std::sort(keys.begin(), keys.end());
  for (const std::uint32_t key : keys) {
    const std::int32_t x = KeyX(key);
    const std::int32_t z = KeyZ(key);
    delta.RecordCell(x, z, mCellsBefore.at(key), FieldAt(mMap, x, z));
  }
  return delta;
}
