/*
 * Hands out parts of a map for changing and works out afterwards what changed. An edit starts by
 * noting single cells and settings before their first change; WholeMap folds those notes into one
 * full copy, and from then on nothing more is noted. Delta compares whichever record exists with
 * the map as it stands, so it belongs after the last change. A trial has no writable map: its
 * changes go to copies that At and TrialChanges read.
 */
#include "editor/document/MapEdit.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kZBits = 16;

// A change that reaches at least one cell in this many is recorded by comparing the whole map.
constexpr std::size_t kWholeMapShare = 8;

// Both coordinates must fit in 16 bits without a sign; callers look the cell up first, so one
// outside the grid raises before a key is made. (3, 5) gives 3 * 65536 + 5 = 196613, and sorting
// keys as numbers sorts by x, then z.
std::uint32_t CellKey(std::int32_t x, std::int32_t z) {
  return (static_cast<std::uint32_t>(x) << kZBits) | static_cast<std::uint32_t>(z);
}

std::int32_t KeyX(std::uint32_t key) { return static_cast<std::int32_t>(key >> kZBits); }
std::int32_t KeyZ(std::uint32_t key) {
  return static_cast<std::int32_t>(key & ((1u << kZBits) - 1));
}

}  // namespace

TMapEdit::TMapEdit(TMap& map) : mRead(map), mMap(&map) {}

TMapEdit::TMapEdit(const TMap& map, TTrial) : mRead(map) {}

TMapEdit::~TMapEdit() = default;

TMap& TMapEdit::Writable() {
  if (mMap == nullptr) {
    throw platform::ERangeError();
  }
  return *mMap;
}

const TFieldType& TMapEdit::At(std::int32_t x, std::int32_t z) const {
  const TFieldType& cell = FieldAt(mRead, x, z);
  if (mMap == nullptr) {
    if (const auto trial = mTrialCells.find(CellKey(x, z)); trial != mTrialCells.end()) {
      return trial->second;
    }
  }
  return cell;
}

TFieldType& TMapEdit::Cell(std::int32_t x, std::int32_t z) {
  const TFieldType& cell = FieldAt(mRead, x, z);
  if (mMap == nullptr) {
    // A second request for the cell returns the same copy, so trial changes add up.
    return mTrialCells.try_emplace(CellKey(x, z), cell).first->second;
  }
  // Once the whole map is kept, it already holds every cell's "before".
  if (!mMapBefore) {
    // Keeps the first value only: a cell changed from A to B to C is still recorded with A as its
    // "before".
    mCellsBefore.try_emplace(CellKey(x, z), cell);
  }
  return FieldAt(*mMap, x, z);
}

TMap& TMapEdit::Settings() {
  TMap& map = Writable();
  if (!mMapBefore && !mSettingsBefore) {
    mSettingsBefore = TMapProperties::Of(map);
  }
  return map;
}

void TMapEdit::ExpectCells(std::size_t cells) {
  const std::size_t side = mRead.Fields.size();
  // On a 40 by 40 map, 200 cells switch to the whole map (200 * 8 = 1600) and 199 do not. Zero is
  // excluded, or an empty map would be copied for nothing.
  if (mMap != nullptr && cells > 0 && cells * kWholeMapShare >= side * side) {
    WholeMap();
  }
}

TMap& TMapEdit::WholeMap() {
  TMap& map = Writable();
  if (!mMapBefore) {
    // The copy is the map before the edit once the parts changed so far are put back.
    mMapBefore = std::make_unique<TMap>(map);
    // Done before the caller gets the map and may resize it, while the noted positions still fit
    // the copy.
    for (const auto& [key, before] : mCellsBefore) {
      FieldAt(*mMapBefore, KeyX(key), KeyZ(key)) = before;
    }
    if (mSettingsBefore) {
      mSettingsBefore->ApplyTo(*mMapBefore);
    }
    mCellsBefore.clear();
    mSettingsBefore.reset();
  }
  return map;
}

TMapDelta TMapEdit::Delta() const {
  if (mMapBefore) {
    return TMapDelta::Between(*mMapBefore, mRead);
  }
  TMapDelta delta;
  if (mSettingsBefore) {
    delta.RecordProperties(*mSettingsBefore, TMapProperties::Of(mRead));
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
    delta.RecordCell(x, z, mCellsBefore.at(key), FieldAt(mRead, x, z));
  }
  return delta;
}

std::vector<TCellPreview> TMapEdit::TrialChanges() const {
  std::vector<TCellPreview> changes;
  for (const auto& [key, after] : mTrialCells) {
    const TCellPos at{KeyX(key), KeyZ(key)};
    const TFieldType& before = FieldAt(mRead, at.X, at.Z);
    // A cell handed out but left equal in these four parts is no change to show.
    if (before.Texture != after.Texture || before.FieldType != after.FieldType ||
        before.Object != after.Object || before.Special != after.Special) {
      changes.push_back({at, before, after});
    }
  }
  // The hash map has no order of its own, so the promised order is made here.
  std::sort(changes.begin(), changes.end(), [](const TCellPreview& a, const TCellPreview& b) {
    return a.At.X != b.At.X ? a.At.X < b.At.X : a.At.Z < b.At.Z;
  });
  return changes;
}
