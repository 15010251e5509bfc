/*
 * Checks the comparison of two maps. Each case changes a copy of one small arena, and CompareMaps
 * must list exactly the changed header properties and cells, with the old and new value of each
 * cell. The last test covers TMapHeader by itself, taken from a map and applied to one.
 */
#include "game/FusewickMapOps.h"
#include "game/MapDiff.h"
#include "tests/game/MapChangeTestSupport.h"
#include "tests/support/MapPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

const std::vector<std::string_view> kArena = {
    "#####",  //
    "#1.2#",  //
    "#.+.#",  //
    "#3.4#",  //
    "#####",
};

// Gives a reference for the cases to write through, without a range check, so x and z must lie
// inside the map as it is at that moment.
TFieldType& At(TMap& map, std::size_t x, std::size_t z) { return map.Fields[x][z]; }

struct DiffCase {
  const char* name;
  std::function<void(TMap&)> change;
  // The order counts, since the whole list is compared.
  std::vector<TMapProperty> properties;
  // Each changed cell with its parts, in file order.
  std::vector<std::pair<TCellPos, std::uint8_t>> cells;
};

void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.name; }

class MapDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(MapDiffTest, ListsWhatChangedAndNothingElse) {
  const TMap before = testsupport::DrawMap(kArena);
  TMap after = before;
  GetParam().change(after);
  const TMapDiff diff = CompareMaps(before, after);
  EXPECT_EQ(diff.Header.Properties, GetParam().properties);
  std::vector<std::pair<TCellPos, std::uint8_t>> cells;
  for (const TCellChange& change : diff.Cells) {
    cells.emplace_back(change.At, change.Parts);
    // Old and New are the two maps' cells, a new cell where the old map had none.
    const auto x = static_cast<std::size_t>(change.At.X);
    // Cell positions are signed, so they are converted before they serve as an index or are
    // compared with a size.
    const auto z = static_cast<std::size_t>(change.At.Z);
    EXPECT_EQ(change.New, after.Fields[x][z]);
    // Maps are square, so the number of columns bounds z as well. Where the old map had no such
    // cell, the change must give an empty one as its old value.
    const bool old = x < before.Fields.size() && z < before.Fields.size();
    EXPECT_EQ(change.Old, old ? before.Fields[x][z] : TFieldType{});
  }
  EXPECT_EQ(cells, GetParam().cells);
  // Ties Equal to the expected lists: it must hold exactly when neither a property nor a cell is
  // listed.
  EXPECT_EQ(diff.Equal(), cells.empty() && GetParam().properties.empty());
}

using namespace cellpart;

const DiffCase kCases[] = {
    {"Equal", [](TMap&) {}, {}, {}},
    // Animation state is no part of the file.
    {"AnimationOnly",
     [](TMap& m) {
       // Water phase, mirroring and a running explosion change while a map is shown, and must not
       // make it count as different.
       m.WaterPhase = 90;
       m.Mirror = true;
       At(m, 2, 2).Explosion = 3;
     },
     {},
     {}},
    {"Texture", [](TMap& m) { At(m, 1, 2).Texture = "sand"; }, {}, {{{1, 2}, kTexture}}},
    {"FieldType", [](TMap& m) { At(m, 2, 2).FieldType = 1; }, {}, {{{2, 2}, kFieldType}}},
    {"Special", [](TMap& m) { At(m, 2, 3).Special = 9; }, {}, {{{2, 3}, kSpecial}}},
    {"Object", [](TMap& m) { At(m, 3, 2).Object = "tree.3ds"; }, {}, {{{3, 2}, kObject}}},
    {"SeveralPartsAndCellsInFileOrder",
     [](TMap& m) {
       // This was player 2's start on plain floor, so texture, object, field type and special all
       // change. It is changed before {0, 4} but listed after it, because cells are ordered by x
       // first.
       At(m, 3, 1) = TFieldType{"wall", "tree.3ds", 0, 0, 0, 1, 0};
       At(m, 0, 4).Texture = "x";
     },
     {},
     {{{0, 4}, kTexture}, {{3, 1}, kTexture | kFieldType | kSpecial | kObject}}},
    {"Properties",
     [](TMap& m) {
       m.Author = "Anna";
       m.Background = "clouds";
       m.WaterPlane = true;
       m.Rain = true;
       m.UnderWater = true;
     },
     {TMapProperty::Author, TMapProperty::Background, TMapProperty::WaterPlane,
      TMapProperty::Weather, TMapProperty::UnderWater},
     {}},
    // The file has one weather line: with snow on, rain is not saved.
    {"SnowAndRainAreSnow",
     [](TMap& m) {
       m.Snow = true;
       m.Rain = true;
     },
     {TMapProperty::Weather},
     {}},
    // New cells are compared with the cells resizing makes: only those given content differ.
    {"Grown",
     [](TMap& m) {
       // Must come before the writes below, as index 5 lies outside the arena of 5 x 5. Growing to
       // 6 x 6 adds 11 cells, of which the two given content are listed.
       SetMapSize(m, 6);
       At(m, 5, 0).Texture = "wall";
       At(m, 0, 5).Special = 1;
     },
     {TMapProperty::Size},
     {{{0, 5}, kSpecial}, {{5, 0}, kTexture}}},
    {"ShrunkListsNoRemovedCell",
     [](TMap& m) {
       // Of 25 cells 9 remain; the 16 that went are told by the size alone. The start point at {1,
       // 1} is still inside, so clearing it is listed.
       SetMapSize(m, 3);
       At(m, 1, 1).Special = 0;
     },
     {TMapProperty::Size},
     {{{1, 1}, kSpecial}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MapDiffTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MapHeaderTest, AppliesEverythingButTheSize) {
  TMap map = testsupport::DrawMap(kArena);
  // The size 9 differs from the map's 5 on purpose: applying a header must leave the grid alone.
  const TMapHeader header{9, "Anna", "clouds", true, TWeather::Rain, true};
  header.ApplyTo(map);
  EXPECT_EQ(map.Fields.size(), 5U);
  const TMapHeader expected{5, "Anna", "clouds", true, TWeather::Rain, true};
  EXPECT_EQ(TMapHeader::Of(map), expected);
  EXPECT_FALSE(map.Snow);
  // Rain is still on from the header, so both flags are now set and snow has to win.
  map.Snow = true;
  EXPECT_EQ(TMapHeader::Of(map).Weather, TWeather::Snow);
}

}  // namespace
