/*
 * Checks a three-way merge of maps: a base and two sides that each edited a copy of it. Edits are
 * functions on a map, so a table row can hold one for each side, and the test can run both on a
 * single copy to get the map it expects. Each row is merged in both orders of the sides; only a
 * merge without conflicts is applied and compared as a whole map. A last test looks into a single
 * cell conflict.
 */
#include "game/FusewickMapOps.h"
#include "game/MapMerge.h"
#include "tests/game/MapChangeTestSupport.h"
#include "tests/support/MapPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Player 1 at 1,1, player 2 at 5,1 and so on; a bombable block in the middle.
const std::vector<std::string_view> kBase = {
    "#######",  //
    "#1...2#",  //
    "#.....#",  //
    "#..+..#",  //
    "#.....#",  //
    "#3...4#",  //
    "#######",
};

using Edit = std::function<void(TMap&)>;

// A change at a cell beside the map is left out, as a side that resized never made it.
Edit Paint(std::int32_t x, std::int32_t z, const char* texture, std::uint8_t fieldType = 0) {
  return [=](TMap& map) {
    // The cast turns a negative x into a huge number, so this one comparison skips it as well.
    // Only x is tested, so z must lie on the map.
    if (static_cast<std::size_t>(x) < map.Fields.size()) {
      TFieldType& cell = FieldAt(map, x, z);
      cell.Texture = texture;
      cell.FieldType = fieldType;
    }
  };
}

Edit PlaceObject(std::int32_t x, std::int32_t z, const char* object) {
  return [=](TMap& map) { FieldAt(map, x, z).Object = object; };
}

// The player's start point goes to (x, z), or nowhere with a negative x.
Edit MoveStart(std::uint8_t player, std::int32_t x, std::int32_t z) {
  return [=](TMap& map) {
    // The old start point goes first; clearing after the new one is set would wipe that too.
    for (std::vector<TFieldType>& column : map.Fields) {
      for (TFieldType& cell : column) {
        if (cell.Special == player) cell.Special = 0;
      }
    }
    if (x >= 0) FieldAt(map, x, z).Special = player;
  };
}

Edit Resize(std::int32_t n) {
  return [=](TMap& map) { SetMapSize(map, n); };
}

Edit Both(const Edit& first, const Edit& second) {
  // The closure holds copies of both edits, since the table passes temporaries. Order counts:
  // Resize(9) has to run before Paint(8, 8), a cell the 7 x 7 base does not have.
  return [=](TMap& map) {
    first(map);
    second(map);
  };
}

Edit Nothing() {
  return [](TMap&) {};
}

struct MergeCase {
  const char* name;
  Edit ours;
  Edit theirs;
  // Compared in order, by x and then z: {2, 4} comes before {4, 2}.
  std::vector<TCellPos> conflicts;
  std::vector<TMapProperty> propertyConflicts;
  std::vector<TCellPos> dropped;  // of either side
};

// GoogleTest finds this by argument type, so it must stay in the namespace of MergeCase; without
// it a failure prints the row as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

std::vector<TCellPos> Places(const std::vector<TCellChange>& changes) {
  std::vector<TCellPos> places;
  places.reserve(changes.size());
  for (const TCellChange& change : changes) {
    places.push_back(change.At);
  }
  return places;
}

std::vector<TCellPos> ConflictPlaces(const TMapMerge& merge) {
  std::vector<TCellPos> places;
  for (const TCellConflict& conflict : merge.Conflicts.Cells) {
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // that returns one.
    EXPECT_EQ(conflict.Ours.At, conflict.Theirs.At);
    places.push_back(conflict.Ours.At);
  }
  return places;
}

class MapMergeTest : public ::testing::TestWithParam<MergeCase> {};

// Both orders of the sides give the same conflicts, and without conflicts the same map: the one
// with both sides' edits.
TEST_P(MapMergeTest, MergesPerCellAndPerValue) {
  const MergeCase& c = GetParam();
  const TMap base = testsupport::DrawMap(kBase);
  TMap ours = base;
  c.ours(ours);
  TMap theirs = base;
  c.theirs(theirs);
  // Ours runs first. In ShrunkBySide the map is then already 5 wide when theirs paints at x = 5,
  // and Paint skips the cell just as the merge drops it.
  TMap both = base;
  c.ours(both);
  c.theirs(both);
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "sides swapped" : "");
    const TMap& first = swapped ? theirs : ours;
    const TMap& second = swapped ? ours : theirs;
    const TMapMerge merge = MergeMaps(base, first, second);
    EXPECT_EQ(ConflictPlaces(merge), c.conflicts);
    EXPECT_EQ(merge.Conflicts.Ours.Properties, c.propertyConflicts);
    EXPECT_EQ(merge.Conflicts.Theirs.Properties, c.propertyConflicts);
    // The lists are joined because the row does not say which side loses a change, and the swap
    // exchanges the sides.
    std::vector<TCellPos> dropped = Places(merge.DroppedOurs);
    const std::vector<TCellPos> droppedTheirs = Places(merge.DroppedTheirs);
    dropped.insert(dropped.end(), droppedTheirs.begin(), droppedTheirs.end());
    // With a conflict there is no single right map: the one in both depends on which edit ran
    // last.
    if (!merge.Conflicts.Empty()) {
      continue;
    }
    EXPECT_EQ(dropped, c.dropped);
    // The merge is applied to the side passed as ours, which already has its own edits, and not to
    // the base.
    TMap merged = first;
    ApplyMerge(merged, merge);
    EXPECT_EQ(merged, both);
  }
}

// A start point that moves changes two cells. When both sides move player 1, both clear (1, 1)
// alike, so only the new cells can conflict: (2, 2) and (4, 4), or (2, 2) alone when the other
// side just removes the player.
const MergeCase kCases[] = {
    {"NeitherChanged", Nothing(), Nothing(), {}, {}, {}},
    {"OneSideOnly", Paint(2, 2, "sand"), Nothing(), {}, {}, {}},
    {"DifferentCells", Paint(2, 2, "sand"), Paint(4, 4, "wall", 1), {}, {}, {}},
    {"SameChangeOnBothSides", Paint(2, 2, "sand"), Paint(2, 2, "sand"), {}, {}, {}},
    {"SameCellDifferently", Paint(2, 2, "sand"), Paint(2, 2, "wall", 1), {{2, 2}}, {}, {}},
    // A cell is one unit: its texture and its object from two sides do not mix.
    {"SameCellOtherParts", Paint(2, 2, "sand"), PlaceObject(2, 2, "tree.3ds"), {{2, 2}}, {}, {}},
    {"ConflictsInFileOrder",
     Both(Paint(4, 2, "sand"), Paint(2, 4, "sand")),
     Both(Paint(4, 2, "wall"), Paint(2, 4, "wall")),
     {{2, 4}, {4, 2}},
     {},
     {}},
    {"DifferentValues",
     [](TMap& m) { m.Author = "Anna"; },
     [](TMap& m) { m.WaterPlane = true; },
     {},
     {},
     {}},
    {"SameValue",
     [](TMap& m) { m.Author = "Anna"; },
     [](TMap& m) { m.Author = "Anna"; },
     {},
     {},
     {}},
    {"ValueDifferently",
     [](TMap& m) {
       m.Author = "Anna";
       // Snow here and Rain on the other side are separate fields, yet they must conflict as the
       // one property Weather.
       m.Snow = true;
     },
     [](TMap& m) {
       m.Author = "Ben";
       m.Rain = true;
     },
     {},
     {TMapProperty::Author, TMapProperty::Weather},
     {}},
    {"StartPointMovedByOneSide", MoveStart(1, 2, 2), Paint(4, 4, "sand"), {}, {}, {}},
    {"StartPointMovedToTheSameCell", MoveStart(1, 2, 2), MoveStart(1, 2, 2), {}, {}, {}},
    // Each cell alone merges; the player would have two start points.
    {"StartPointMovedToDifferentCells",
     MoveStart(1, 2, 2),
     MoveStart(1, 4, 4),
     {{2, 2}, {4, 4}},
     {},
     {}},
    {"StartPointMovedAndRemoved", MoveStart(1, 2, 2), MoveStart(1, -1, 0), {{2, 2}}, {}, {}},
    {"DifferentPlayersMoved", MoveStart(1, 2, 2), MoveStart(4, 4, 4), {}, {}, {}},
    {"GrownBySide", Both(Resize(9), Paint(8, 8, "wall", 1)), Paint(2, 2, "sand"), {}, {}, {}},
    // The other side's changes inside the new size stay, those beyond it are dropped.
    {"ShrunkBySide", Resize(5), Both(Paint(2, 2, "sand"), Paint(5, 3, "sand")), {}, {}, {{5, 3}}},
    {"ResizedAlikeOnBothSides", Resize(9), Both(Resize(9), Paint(2, 2, "sand")), {}, {}, {}},
    {"ResizedDifferently", Resize(9), Resize(5), {}, {TMapProperty::Size}, {}},
};

// The outer param is GoogleTest's info object, the inner one the MergeCase. Row names become test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, MapMergeTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MapMergeTest, TheirsCellIsTheirsWhereverEitherSideChangedIt) {
  const TMap base = testsupport::DrawMap(kBase);
  TMap ours = base;
  FieldAt(ours, 2, 2) = TFieldType{"sand", "", 0, 0, 0, 2, 0};
  TMap theirs = base;
  FieldAt(theirs, 2, 2) = TFieldType{"floor", "tree.3ds", 0, 0, 0, 0, 7};
  const TMapMerge merge = MergeMaps(base, ours, theirs);
  ASSERT_EQ(merge.Conflicts.Cells.size(), 1U);
  // Taking their cell must also undo what ours alone set, here the sand and field type 2.
  EXPECT_EQ(TheirsCell(FieldAt(ours, 2, 2), merge.Conflicts.Cells[0]), FieldAt(theirs, 2, 2));
  EXPECT_EQ(merge.Conflicts.Cells[0].Ours.Parts, cellpart::kTexture | cellpart::kFieldType);
}

}  // namespace
