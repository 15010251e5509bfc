// Which cells use a texture, a field type or an object, counted, selected and replaced all at
// once as one step of the document.

#include "editor/document/CellUse.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/editor/document/MapPictures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using celluse::TChoice;
using editortest::MapOf;
using editortest::Picture;

namespace {

const std::vector<std::string> kRows = {
    "#####", "#gg.#", "#g+.#", "#..P#", "#####",
};

// The picture's map, with names spelled as old maps and other programs spell them: the same
// textures and objects in other letter cases, with extensions, and without.
TMap MixedMap() {
  TMap map = MapOf(kRows);
  map.Fields[1][1].Texture = "GRAS";
  map.Fields[2][1].Texture = "gras.jpg";
  map.Fields[1][1].Object = "Baum.3ds";
  map.Fields[2][1].Object = "BAUM";
  map.Fields[3][3].Object = "baum.3DS";
  map.Fields[3][1].Object = "fass.3ds";
  map.Fields[1][3].Object = "baum.obj";  // DrawModel finds no Baum.3ds for it
  return map;
}

TEST(CellUse, CountsFindNamesAsDrawingFindsThem) {
  const TMap map = MixedMap();
  const celluse::TUseCounts counts(map);
  const struct {
    TChoice choice;
    std::size_t cells;
  } cases[] = {
      {TChoice::Texture("gras"), 3},
      {TChoice::Texture("Gras"), 3},
      {TChoice::Texture("rand"), 16},
      {TChoice::Texture("boden"), 5},
      {TChoice::Texture("lava"), 1},
      {TChoice::Texture("keine"), 0},
      {TChoice::Field(fieldtype::kBlock), 16},
      {TChoice::Field(fieldtype::kFloor), 7},
      {TChoice::Field(fieldtype::kBombable), 1},
      {TChoice::Field(fieldtype::kEmpty), 0},
      {TChoice::Object("Baum.3ds"), 3},
      {TChoice::Object("fass.3ds"), 1},
      {TChoice::Object("baum.obj"), 1},
      {TChoice::Object(""), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice.Name + "/" + std::to_string(c.choice.FieldType));
    EXPECT_EQ(counts.Of(c.choice), c.cells);
    EXPECT_EQ(celluse::CellsUsing(map, c.choice).Count(), c.cells);
  }
  EXPECT_EQ(celluse::CellsUsing(map, TChoice::Object("baum.3ds")),
            TCellSelection::OfCells({{1, 1}, {2, 1}, {3, 3}}));
  EXPECT_TRUE(celluse::Uses(map.Fields[2][1], TChoice::Texture("GRAS")));
  EXPECT_FALSE(celluse::Uses(map.Fields[0][0], TChoice::Object("")));
}

class ReplaceEverywhereTest : public ::testing::Test {
 protected:
  // Replaces on a document of `start` and checks the step: exactly one when the map changed,
  // undone to the identical map and made again.
  TMap Replace(const TMap& start, const TChoice& choice, const TChoice& replacement) {
    TMap map = start;
    TMapDocument document(map, mFileName,
                          TMapDocument::Places{QString::fromStdString(mFolder.File("maps")),
                                               QString::fromStdString(mFolder.File("e.ini"))});
    document.ReplaceEverywhere(choice, replacement);
    return editortest::ExpectOneStep(document, map, start);
  }

 private:
  testsupport::TempDir mFolder;
  QString mFileName;
};

TEST_F(ReplaceEverywhereTest, EveryCellThatUsesItTakesTheOtherInOneStep) {
  const TMap start = MixedMap();
  const TMap grass = Replace(start, TChoice::Texture("gras"), TChoice::Texture("lava"));
  EXPECT_EQ(Picture(grass)[1], "#??.#");  // lava on floor: no letter
  EXPECT_EQ(FieldAt(grass, 1, 2).Texture, "lava");
  EXPECT_EQ(FieldAt(grass, 1, 2).FieldType, fieldtype::kFloor);
  EXPECT_EQ(FieldAt(grass, 1, 1).Object, "Baum.3ds");  // only the texture changes

  const TMap floors =
      Replace(start, TChoice::Field(fieldtype::kFloor), TChoice::Field(fieldtype::kWater));
  EXPECT_EQ(Picture(floors)[3], "#??P#");
  EXPECT_EQ(FieldAt(floors, 3, 3).Object, "baum.3DS");

  const TMap trees = Replace(start, TChoice::Object("baum.3ds"), TChoice::Object("fass.3ds"));
  EXPECT_EQ(celluse::TUseCounts(trees).Of(TChoice::Object("fass.3ds")), 4u);
  EXPECT_EQ(FieldAt(trees, 1, 3).Object, "baum.obj");
  EXPECT_EQ(Picture(trees), Picture(start));

  // The whole map's border at once: large changes are kept as one comparison of the map.
  const TMap border = Replace(start, TChoice::Texture("rand"), TChoice::Texture("boden"));
  EXPECT_EQ(celluse::TUseCounts(border).Of(TChoice::Texture("rand")), 0u);

  // Nothing to do: no step.
  for (const auto& [choice, replacement] : {
           std::pair{TChoice::Texture("keine"), TChoice::Texture("lava")},
           std::pair{TChoice::Texture("gras"), TChoice::Texture("gras")},
           std::pair{TChoice::Texture("gras"), TChoice::Field(fieldtype::kWater)},
       }) {
    EXPECT_EQ(Replace(start, choice, replacement), start);
  }
}

}  // namespace
