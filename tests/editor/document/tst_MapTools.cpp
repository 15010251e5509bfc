// The editing tools on small maps drawn as pictures, through the document's edits the window calls:
// what each changes, with and without symmetry, and that each change is one step of the document
// that takes the map back to the identical one.

#include "editor/document/MapTools.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/editor/document/MapPictures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using editortest::MapOf;
using editortest::Picture;
using editortest::StartPoints;
using maptools::TPaint;

namespace {

// The pictures show a cell with this texture and field type as P. None of kStart7's cells has it,
// so a P in a result drawn from kStart7 can only come from the tool under test.
const TPaint kPaint{"lava", fieldtype::kWater};

// Each string is one row: the index of the string is z and the index of the character is x. The
// side is odd, so the mirror axes run through the cells at 3, and a coordinate c is mirrored to 6
// - c. The # cells are blocks with the texture "rand", as the eyedropper test below checks.
const std::vector<std::string> kStart7 = {
    "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######",
};

// gtest builds a new fixture object for each test, so the folder and file name below are not
// carried from one test to the next. Tests normally go through Run, which gives each change its
// own map and document. Only a change that is expected to throw takes a document from DocumentOn
// directly.
class MapToolsTest : public ::testing::Test {
 protected:
  // A document on `map`, as the window has one.
  std::unique_ptr<TMapDocument> DocumentOn(TMap& map) {
    // The document changes the caller's map in place, so the map has to outlive it. Both places
    // lie inside the fixture's temporary folder.
    return std::make_unique<TMapDocument>(
        map, mFileName,
        TMapDocument::Places{QString::fromStdString(folder.File("maps")),
                             QString::fromStdString(folder.File("e.ini"))});
  }

  // Runs `change`, the window's call of a tool's edit, on `start` and checks the step: exactly
  // one when the map changed (none when not), undone to the identical map and made again.
  TMap Run(const TMap& start, const std::function<void(TMapDocument&)>& change) {
    // The change works on a copy, so `start` stays as it was and can serve as the reference for
    // the undo check. It also lets a test run several changes from one start map.
    TMap map = start;
    // Declared after the map it works on, so it is destroyed first.
    const std::unique_ptr<TMapDocument> made = DocumentOn(map);
    TMapDocument& document = *made;
    change(document);
    // The map that comes back has the change in it, which is what the callers compare with their
    // expected pictures. A change that does nothing is also fine here and has to leave no step
    // behind.
    return editortest::ExpectOneStep(document, map, start);
  }

  // Lives as long as the fixture and so longer than the documents, which are locals of Run or of a
  // test.
  testsupport::TempDir folder;

 private:
  // A member and not a local of DocumentOn, so it is still there while the returned document is in
  // use.
  QString mFileName;
};

// One table for brush, rectangle and fill. Each row runs on a map of its own, so the rows do not
// depend on their order. To add a case, give the start picture, the call and the full picture
// afterwards; cells the tool must not touch are checked by the same comparison.
TEST_F(MapToolsTest, EachToolPaintsWhatItReaches) {
  using namespace maptools;
  // The g cells wall off the four floor cells at the top left from the rest of the floor. The
  // single + at (3, 5) is an obstacle that a fill has to go round.
  const std::vector<std::string> walled = {
      "#######", "#..g..#", "#..g..#", "#ggg..#", "#.....#", "#..+..#", "#######",
  };
  const struct {
    const char* name;
    std::vector<std::string> start;
    std::function<void(TMapDocument&)> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"brush 1",
       kStart7,
       [](TMapDocument& d) {
         // Start and end are the same cell, as in a click without a drag. BeginStroke gives the
         // call a stroke of its own.
         d.PaintLine(TSymmetry::Off, {3, 2}, {3, 2}, 1, kPaint, d.BeginStroke());
       },
       {"#######", "#.....#", "#..P..#", "#.....#", "#.....#", "#.....#", "#######"}},
      {"brush 3 in the corner",
       kStart7,
       [](TMapDocument& d) {
         // Size 3 reaches one cell to each side, here -1 to 1 both ways. Only 0 to 1 is on the
         // map, so four cells are painted.
         d.PaintLine(TSymmetry::Off, {0, 0}, {0, 0}, 3, kPaint, d.BeginStroke());
       },
       {"PP#####", "PP....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}},
      {"brush 5 at the edge",
       kStart7,
       [](TMapDocument& d) {
         // Size 5 reaches two cells to each side: x from 4 to 8, cut to 4 to 6, and z from 1 to 5,
         // which makes 15 cells.
         d.PaintLine(TSymmetry::Off, {6, 3}, {6, 3}, 5, kPaint, d.BeginStroke());
       },
       {"#######", "#...PPP", "#...PPP", "#...PPP", "#...PPP", "#...PPP", "#######"}},
      {"a fast drag leaves no gap",
       kStart7,
       [](TMapDocument& d) {
         // Four steps across and two down give seven cells: (1,1), (2,1), (2,2), (3,2), (4,2),
         // (4,3), (5,3). Consecutive cells share a side, so the line has no purely diagonal step.
         d.PaintLine(TSymmetry::Off, {1, 1}, {5, 3}, 1, kPaint, d.BeginStroke());
       },
       {"#######", "#PP...#", "#.PPP.#", "#...PP#", "#.....#", "#.....#", "#######"}},
      {"brush 3 along a line",
       kStart7,
       [](TMapDocument& d) {
         // The brush is put down at x 2, 3 and 4, and the overlapping squares join to x 1 to 5, z
         // 1 to 3.
         d.PaintLine(TSymmetry::Off, {2, 2}, {4, 2}, 3, kPaint, d.BeginStroke());
       },
       {"#######", "#PPPPP#", "#PPPPP#", "#PPPPP#", "#.....#", "#.....#", "#######"}},
      {"rectangle dragged down right",
       kStart7,
       [](TMapDocument& d) {
         d.PaintRectangle(TSymmetry::Off, TCellRect::Between({1, 2}, {3, 4}), kPaint);
       },
       {"#######", "#.....#", "#PPP..#", "#PPP..#", "#PPP..#", "#.....#", "#######"}},
      {"rectangle dragged up left",
       kStart7,
       [](TMapDocument& d) {
         // The same rectangle as above with its corners swapped. Between has to sort x and z, or
         // an upward or leftward drag would give an empty or reversed area.
         d.PaintRectangle(TSymmetry::Off, TCellRect::Between({3, 4}, {1, 2}), kPaint);
       },
       {"#######", "#.....#", "#PPP..#", "#PPP..#", "#PPP..#", "#.....#", "#######"}},
      {"rectangle dragged up right",
       kStart7,
       [](TMapDocument& d) {
         // Here only z runs backwards, so this fails if Between swaps whole corners instead of
         // sorting each coordinate by itself.
         d.PaintRectangle(TSymmetry::Off, TCellRect::Between({1, 4}, {3, 2}), kPaint);
       },
       {"#######", "#.....#", "#PPP..#", "#PPP..#", "#PPP..#", "#.....#", "#######"}},
      {"rectangle dragged down left, past the map",
       kStart7,
       [](TMapDocument& d) {
         // The corners sort to x 5 to 9 and z 5 to 9, and the map ends at 6, so only four cells
         // are left to paint.
         d.PaintRectangle(TSymmetry::Off, TCellRect::Between({9, 5}, {5, 9}), kPaint);
       },
       {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#....PP", "#####PP"}},
      {"fill bounded by other textures and field types",
       walled,
       [](TMapDocument& d) {
         // The fill stops at g on the right and below and at # on the left and above, so it gets
         // just the four cells it is walled in with.
         d.BucketFill(TSymmetry::Off, {1, 1}, kPaint);
       },
       {"#######", "#PPg..#", "#PPg..#", "#ggg..#", "#.....#", "#..+..#", "#######"}},
      {"fill bounded by the map's edge",
       walled,
       [](TMapDocument& d) {
         // Starts on the border itself, whose cells join side to side into one ring. The floor
         // inside differs and stays.
         d.BucketFill(TSymmetry::Off, {0, 3}, kPaint);
       },
       {"PPPPPPP", "P..g..P", "P..g..P", "Pggg..P", "P.....P", "P..+..P", "PPPPPPP"}},
      {"fill reaching round corners",
       walled,
       [](TMapDocument& d) {
         // Reaches (1,5) and (2,5) only by way of row 4, past the + on its upper side. The floor
         // at the top left looks the same but has no connection, so it stays unpainted.
         d.BucketFill(TSymmetry::Off, {5, 5}, kPaint);
       },
       {"#######", "#..gPP#", "#..gPP#", "#gggPP#", "#PPPPP#", "#PP+PP#", "#######"}},
      {"fill of an area that has the paint already",
       {"PPP", "P#P", "PPP"},
       [](TMapDocument& d) {
         // Filling with the paint that is already there must end and change nothing, and Run then
         // expects no step in the document.
         d.BucketFill(TSymmetry::Off, {0, 0}, kPaint);
       },
       {"PPP", "P#P", "PPP"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Picture(Run(MapOf(c.start), c.change)), c.expected);
  }
}

TEST_F(MapToolsTest, LinesStepToSideNeighboursInEveryDirection) {
  // The pairs cover a flat line and its reverse, a steep one, a single cell and an exact diagonal.
  // LineCells is given no map, so the ends need not fit one.
  for (const auto& [from, to] : std::vector<std::pair<TCellPos, TCellPos>>{{{0, 0}, {6, 2}},
                                                                           {{6, 2}, {0, 0}},
                                                                           {{3, 7}, {1, 0}},
                                                                           {{2, 2}, {2, 2}},
                                                                           {{0, 5}, {5, 0}}}) {
    const std::vector<TCellPos> line = maptools::LineCells(from, to);
    // An assertion that ends the test, because front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), from);
    EXPECT_EQ(line.back(), to);
    // Side steps alone need |dx| + |dz| steps, plus one for the first cell: (0,0) to (6,2) gives 6
    // + 2 + 1 = 9. Together with the check of single steps below, this rules out detours and
    // repeated cells.
    EXPECT_EQ(line.size(),
              static_cast<std::size_t>(std::abs(to.X - from.X) + std::abs(to.Z - from.Z) + 1));
    for (std::size_t i = 1; i < line.size(); ++i) {
      EXPECT_EQ(std::abs(line[i].X - line[i - 1].X) + std::abs(line[i].Z - line[i - 1].Z), 1);
    }
  }
}

// The same cell (1,2) is first painted and then given a start point under each symmetry. On this
// map its images are (5,2) left/right, (1,4) top/bottom and (5,4) for the half turn. The quarter
// turns take (x, z) to (6 - z, x), so they visit (4,1), (5,4) and (2,5). Paint follows all images,
// but start points are repeated only by FourWay and Rotate90, where the four cells lie in four
// different quadrants and each gets a player of its own.
TEST_F(MapToolsTest, SymmetryRepeatsPaintAndMirrorsStartPointsOnlyWithAQuadrantEach) {
  using namespace maptools;
  const struct {
    TSymmetry symmetry;
    std::vector<std::string> painted;
    std::vector<std::string> startPoints;
  } cases[] = {
      {TSymmetry::Off,
       {"#######", "#.....#", "#P....#", "#.....#", "#.....#", "#.....#", "#######"},
       {".......", ".......", ".2.....", ".......", ".......", ".......", "......."}},
      {TSymmetry::MirrorLeftRight,
       {"#######", "#.....#", "#P...P#", "#.....#", "#.....#", "#.....#", "#######"},
       {".......", ".......", ".2.....", ".......", ".......", ".......", "......."}},
      {TSymmetry::MirrorTopBottom,
       {"#######", "#.....#", "#P....#", "#.....#", "#P....#", "#.....#", "#######"},
       {".......", ".......", ".2.....", ".......", ".......", ".......", "......."}},
      {TSymmetry::FourWay,
       {"#######", "#.....#", "#P...P#", "#.....#", "#P...P#", "#.....#", "#######"},
       {".......", ".......", ".2...1.", ".......", ".3...4.", ".......", "......."}},
      {TSymmetry::Rotate180,
       {"#######", "#.....#", "#P....#", "#.....#", "#....P#", "#.....#", "#######"},
       {".......", ".......", ".2.....", ".......", ".......", ".......", "......."}},
      {TSymmetry::Rotate90,
       {"#######", "#...P.#", "#P....#", "#.....#", "#....P#", "#.P...#", "#######"},
       {".......", "....3..", ".2.....", ".......", ".....4.", "..1....", "......."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.symmetry));
    EXPECT_EQ(Picture(Run(MapOf(kStart7),
                          [&](TMapDocument& d) {
                            d.PaintLine(c.symmetry, {1, 2}, {1, 2}, 1, kPaint, d.BeginStroke());
                          })),
              c.painted);
    // Player 2 set in the top left quadrant, where player 3 stood before: the old start points of
    // the players set go, whatever quadrant they were in.
    TMap start = MapOf(kStart7);
    // Fields is indexed by x first and then z, the other way round from the picture rows. Player 2
    // has to leave (5,5) in every case, player 3 loses (1,2) because player 2 takes that cell, and
    // player 4 in the centre goes only when the symmetry sets player 4 too.
    start.Fields[5][5].Special = 2;
    start.Fields[1][2].Special = 3;
    start.Fields[3][3].Special = 4;
    const TMap placed = Run(start, [&](TMapDocument& d) {
      d.PlaceStartPoint(c.symmetry, {1, 2}, 2);
    });
    std::vector<std::string> expected = c.startPoints;
    if (!MirrorsStartPoints(c.symmetry)) {
      expected[3][3] = '4';  // untouched by a start point that is not repeated
    }
    EXPECT_EQ(StartPoints(placed), expected);
    // Pictures do not show start points, so this checks that placing them leaves the ground alone.
    EXPECT_EQ(Picture(placed), kStart7);
  }
}

TEST_F(MapToolsTest, CellsOnTheAxesAreWrittenOnceAndTheCellItselfWins) {
  using namespace maptools;
  // The centre of an odd map is its own image in every symmetry: one start point, the one set.
  for (const TSymmetry symmetry : kSymmetries) {
    SCOPED_TRACE(static_cast<int>(symmetry));
    const TMap placed = Run(MapOf(kStart7), [&](TMapDocument& d) {
      d.PlaceStartPoint(symmetry, {3, 3}, 4);
    });
    EXPECT_EQ(StartPoints(placed)[3], "...4...");
    // Images that fall on the same cell are listed once. Otherwise one cell would be written
    // several times, and here a different player could end up in the centre.
    EXPECT_EQ(SymmetricCells(symmetry, 7, {3, 3}).size(), 1u);
  }
  // A paste across the mirror axis keeps its own cells; the mirrored copy fills only the rest.
  TMap source = MapOf({"g+.", "...", "..."});
  // The rectangle includes both of its corners, so x 0 to 2 in row 0 is a piece of 3 x 1.
  const TCellClipboard clipboard = TCellClipboard::Copy(source, {0, 0, 2, 0});
  const TMap pasted = Run(MapOf(kStart7), [&](TMapDocument& d) {
    d.Paste(TSymmetry::MirrorLeftRight, clipboard, {3, 1});
  });
  // The piece is centred on x 3 and covers 2 to 4, which the mirror maps onto itself in reverse.
  // If the copy won, the row would read "#..+g.#".
  EXPECT_EQ(Picture(pasted)[1], "#.g+..#");
}

TEST_F(MapToolsTest, PasteRotatedAndFlippedPutsDownEveryPartOfTheCells) {
  using namespace maptools;
  // A 3 x 2 piece: g + .   with an object on the g and player 1 on the +
  //                # _ P
  TMap source = MapOf({"g+.#", "#_P.", "....", "...."});
  source.Fields[0][0].Object = "baum.3ds";
  source.Fields[1][0].Special = 1;
  source.Fields[0][0].Explosion = 7;  // animation state is not copied
  // The corners are given in reverse, and the size must still come out as 3 x 2.
  TCellClipboard clipboard = TCellClipboard::Copy(source, TCellRect::Between({2, 1}, {0, 0}));
  ASSERT_EQ(clipboard.Width(), 3);
  ASSERT_EQ(clipboard.Height(), 2);
  EXPECT_EQ(clipboard.At(0, 0).Explosion, 0);

  const struct {
    const char* name;
    std::function<void(TCellClipboard&)> turn;
    std::vector<std::string> expected;
    TCellPos object;
    TCellPos player;
  } cases[] = {
      {"as copied",
       [](TCellClipboard&) {},
       {"#######", "#.....#", "#.g+..#", "#.#_P.#", "#.....#", "#.....#", "#######"},
       {2, 2},
       {3, 2}},
      {"rotated",
       [](TCellClipboard& c) { c.Rotate(); },
       {"#######", "#.....#", "#.#g..#", "#._+..#", "#.P...#", "#.....#", "#######"},
       {3, 2},
       {3, 3}},
      {"flipped",
       [](TCellClipboard& c) { c.Flip(); },
       {"#######", "#.....#", "#..+g.#", "#.P_#.#", "#.....#", "#.....#", "#######"},
       {4, 2},
       {3, 2}},
      {"rotated four times",
       [](TCellClipboard& c) {
         // Four quarter turns have to restore width, height and each cell, including the object
         // and the start point.
         for (int i = 0; i < 4; ++i) c.Rotate();
       },
       {"#######", "#.....#", "#.g+..#", "#.#_P.#", "#.....#", "#.....#", "#######"},
       {2, 2},
       {3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case turns its own copy, so the turns do not add up from one case to the next.
    TCellClipboard turned = clipboard;
    c.turn(turned);
    // Player 1 stood elsewhere: the pasted start point is the only one left.
    TMap start = MapOf(kStart7);
    start.Fields[5][5].Special = 1;
    const TMap pasted = Run(start, [&](TMapDocument& d) {
      // The target is the middle of the piece: its top left corner lies half the width and half
      // the height before it, rounded down. For 3 x 2 that is (3 - 1, 3 - 1) = (2,2), and the
      // rotated 2 x 3 piece starts at (2,2) as well.
      d.Paste(TSymmetry::Off, turned, {3, 3});
    });
    EXPECT_EQ(Picture(pasted), c.expected);
    EXPECT_EQ(FieldAt(pasted, c.object.X, c.object.Z).Object, "baum.3ds");
    EXPECT_EQ(FieldAt(pasted, c.player.X, c.player.Z).Special, 1);
    EXPECT_EQ(FieldAt(pasted, 5, 5).Special, 0);
  }
  // Half beside the map: the part on it is put down.
  const TMap corner = Run(MapOf(kStart7), [&](TMapDocument& d) {
    // The piece starts at (-1,-1), so only the _ and P of its lower row land on the map, at (0,0)
    // and (1,0).
    d.Paste(TSymmetry::Off, clipboard, {0, 0});
  });
  EXPECT_EQ(Picture(corner)[0], "_P#####");
}

TEST_F(MapToolsTest, CutEmptiesAndDeleteRemovesOnlyObjects) {
  using namespace maptools;
  TMap start = MapOf(kStart7);
  for (const int x : {1, 2, 3}) {
    start.Fields[static_cast<std::size_t>(x)][1].Object = "fass.3ds";
  }
  // Shares its cell with an object, which shows the difference between the two tools: deleting
  // objects keeps the start point, cutting clears it as well.
  start.Fields[2][1].Special = 3;
  const TCellRect area = TCellRect::Between({1, 1}, {2, 2});

  const TMap deleted = Run(start, [&](TMapDocument& d) { d.DeleteObjects(TSymmetry::Off, area); });
  EXPECT_EQ(Picture(deleted), kStart7);
  EXPECT_EQ(FieldAt(deleted, 2, 1).Special, 3);
  EXPECT_TRUE(FieldAt(deleted, 2, 1).Object.empty());
  // One cell to the right of the area, so it guards against a rectangle that reaches too far.
  EXPECT_EQ(FieldAt(deleted, 3, 1).Object, "fass.3ds");

  // Runs from `start` again and not from `deleted`, so the objects are there for the cut to
  // remove.
  const TMap cut = Run(start, [&](TMapDocument& d) { d.ClearCells(TSymmetry::Off, area); });
  EXPECT_EQ(Picture(cut)[1], "#__...#");
  EXPECT_EQ(Picture(cut)[2], "#__...#");
  EXPECT_EQ(FieldAt(cut, 2, 1).Special, 0);
  EXPECT_TRUE(FieldAt(cut, 1, 1).Object.empty());
  EXPECT_EQ(FieldAt(cut, 3, 1).Object, "fass.3ds");
}

TEST_F(MapToolsTest, EyedropperObjectsAndCellsBesideTheMap) {
  using namespace maptools;
  const TMap start = MapOf(kStart7);
  EXPECT_EQ(TakePaint(start, {0, 3}), (TPaint{"rand", fieldtype::kBlock}));
  // The map ends at 6, so 7 is the first x beside it.
  EXPECT_THROW(TakePaint(start, {7, 3}), platform::ERangeError);

  const TMap placed = Run(start, [](TMapDocument& d) {
    d.PlaceObject(TSymmetry::FourWay, {1, 1}, "baum.3ds");
  });
  for (const TCellPos at : {TCellPos{1, 1}, TCellPos{5, 1}, TCellPos{1, 5}, TCellPos{5, 5}}) {
    EXPECT_EQ(FieldAt(placed, at.X, at.Z).Object, "baum.3ds");
  }
  // Refused before anything changes; a tool that reaches past the edge keeps to the map.
  for (const std::function<void(TMapDocument&)>& outside :
       std::vector<std::function<void(TMapDocument&)>>{
           [](TMapDocument& d) {
             d.BucketFill(TSymmetry::Off, {-1, 0}, kPaint);
           },
           [](TMapDocument& d) {
             d.PlaceObject(TSymmetry::FourWay, {0, 7}, "baum.3ds");
           },
           [](TMapDocument& d) {
             d.PlaceStartPoint(TSymmetry::Rotate90, {7, 7}, 1);
           }}) {
    TMap map = start;
    // Made by hand because the exception would leave Run before it could check anything. The map
    // and the step count are looked at after the throw instead.
    const std::unique_ptr<TMapDocument> document = DocumentOn(map);
    EXPECT_THROW(outside(*document), platform::ERangeError);
    EXPECT_EQ(map, start);
    EXPECT_EQ(document->StepCount(), 0);
  }
  EXPECT_EQ(Run(start,
                [](TMapDocument& d) {
                  // The whole line and its rotated images lie beside the map. Unlike the
                  // single-cell tools above, the brush takes this without an exception, and the
                  // map stays equal with no step made.
                  d.PaintLine(TSymmetry::Rotate90, {-3, -3}, {-2, -2}, 1, kPaint, d.BeginStroke());
                }),
            start);
}

// Items and other special codes over a blank map picture: start points as digits, explosions x,
// items b(omb), r(ange), s(peed), k (skull).
std::vector<std::string> Specials(const TMap& map) {
  std::vector<std::string> rows(map.Fields.size(), std::string(map.Fields.size(), '.'));
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < map.Fields.size(); ++z) {
      const std::uint8_t code = map.Fields[x][z].Special;
      const char* const kSigns = ".1234xxbrsk";
      // The code is the index into kSigns, which has 11 signs for the codes 0 to 10. The bound has
      // to grow with the string, as a higher code would read past its end; such codes show as '?'.
      // Rows are z and columns x, as in the pictures.
      rows[z][x] = code < 11 ? kSigns[code] : '?';
    }
  }
  return rows;
}

TEST_F(MapToolsTest, ItemsLieWhereTheyCanBePickedUpAndReplaceNothingButItems) {
  using special::kItemBomb, special::kItemSpeed, special::kNone;
  // Row 1 has one cell of each kind side by side, so a single stroke along it tries them all. Row
  // 2 then gets an explosion, two items and plain floor.
  TMap start = MapOf({"#######", "#.+P_.#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"});
  start.Fields[5][1].Special = 2;
  start.Fields[1][2].Special = special::kExplosionFirstHalf;
  start.Fields[2][2].Special = special::kItemRange;
  start.Fields[3][2].Special = special::kItemSkull;
  const struct {
    const char* name;
    std::function<void(TMapDocument&)> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"floor and bombable take it; block, water, empty and the start point do not",
       [](TMapDocument& d) {
         // Only x 1 and 2 take the bomb. The cell at x 5 is floor as well, but player 2 stands
         // there and keeps it.
         d.PaintItems(TSymmetry::Off, {0, 1}, {6, 1}, kItemBomb, d.BeginStroke());
       },
       {".......", ".bb..2.", ".xrk...", ".......", ".......", ".......", "......."}},
      {"an item replaces items, not an explosion",
       [](TMapDocument& d) {
         d.PaintItems(TSymmetry::Off, {1, 2}, {4, 2}, kItemSpeed, d.BeginStroke());
       },
       {".......", ".....2.", ".xsss..", ".......", ".......", ".......", "......."}},
      {"the eraser takes items only",
       [](TMapDocument& d) {
         // kNone erases. The range and skull items in row 2 go, while the explosion at (1,2) stays
         // although it is not ground or a start point.
         d.PaintItems(TSymmetry::Off, {0, 2}, {6, 1}, kNone, d.BeginStroke());
       },
       {".......", ".....2.", ".x.....", ".......", ".......", ".......", "......."}},
      {"a stroke of two moves is one step, and ends beside the map are left out",
       [](TMapDocument& d) {
         // Both moves pass the same stroke number, which is what joins them into one step. With a
         // BeginStroke for each move, Run would find two.
         const std::uint64_t stroke = d.BeginStroke();
         d.PaintItems(TSymmetry::Off, {-9, 3}, {3, 3}, kItemBomb, stroke);
         d.PaintItems(TSymmetry::Off, {3, 3}, {3, 90}, kItemBomb, stroke);
       },
       {".......", ".....2.", ".xrk...", ".bbb...", "...b...", "...b...", "......."}},
      {"Delete takes the items of a rectangle",
       [](TMapDocument& d) {
         // Covers x 0 to 2 over the full height: the range item at (2,2) goes, the skull at (3,2)
         // is just outside, and the explosion at (1,2) is inside but no item.
         d.RemoveItems(TSymmetry::Off, {0, 0, 2, 6});
       },
       {".......", ".....2.", ".x.k...", ".......", ".......", ".......", "......."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TMap after = Run(start, c.change);
    EXPECT_EQ(Specials(after), c.expected);
    // Items must not alter the texture or field type of the cells they lie on.
    EXPECT_EQ(Picture(after), Picture(start));
  }
}

TEST_F(MapToolsTest, ItemsGoOnTheImagesThatCanTakeThem) {
  // The left/right image of (1, 2) is a block, the top/bottom one holds player 3.
  TMap start = MapOf({"#######", "#.....#", "#....##", "#.....#", "#....+#", "#.....#", "#######"});
  // Images are judged one by one: a cell that cannot take the item is skipped and the others still
  // get it. FourWay therefore places two bombs, at (1,2) and on the bombable (5,4), and Rotate90
  // places four because none of its images is blocked.
  start.Fields[1][4].Special = 3;
  const struct {
    TSymmetry symmetry;
    std::vector<std::string> expected;
  } cases[] = {
      {TSymmetry::Off,
       {".......", ".......", ".b.....", ".......", ".3.....", ".......", "......."}},
      {TSymmetry::MirrorLeftRight,
       {".......", ".......", ".b.....", ".......", ".3.....", ".......", "......."}},
      {TSymmetry::MirrorTopBottom,
       {".......", ".......", ".b.....", ".......", ".3.....", ".......", "......."}},
      {TSymmetry::FourWay,
       {".......", ".......", ".b.....", ".......", ".3...b.", ".......", "......."}},
      {TSymmetry::Rotate180,
       {".......", ".......", ".b.....", ".......", ".3...b.", ".......", "......."}},
      {TSymmetry::Rotate90,
       {".......", "....b..", ".b.....", ".......", ".3...b.", "..b....", "......."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.symmetry));
    const TMap placed = Run(start, [&](TMapDocument& d) {
      d.PaintItems(c.symmetry, {1, 2}, {1, 2}, special::kItemBomb, d.BeginStroke());
    });
    EXPECT_EQ(Specials(placed), c.expected);
    // Delete under the same symmetry takes them all again.
    EXPECT_EQ(Run(placed,
                  [&](TMapDocument& d) {
                    // A rectangle of one cell, repeated by the symmetry. It also passes over
                    // images that took no item, and the comparison with `start` shows that the
                    // block and player 3 are still there.
                    d.RemoveItems(c.symmetry, {1, 2, 1, 2});
                  }),
              start);
  }
}

}  // namespace
