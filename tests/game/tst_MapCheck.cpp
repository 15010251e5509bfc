/*
 * Checks what CheckMap reports about a map and how ListSceneAssetNames collects the names it is
 * checked against. Most cases draw a small grid, spoil it in some way and compare the codes and
 * cells of the findings, in order, with a fixed list. The other tests look at the wording in both
 * languages, the limit on repeated findings, the listing of asset folders, and the sample maps if
 * an environment variable names their folder.
 */
#include "game/Fairness.h"
#include "game/FusewickMapFile.h"
#include "game/MapCheck.h"
#include "platform/Directory.h"
#include "tests/game/MapCheckTestSupport.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mapchecktest::At;
using mapchecktest::CodesAndCells;
using mapchecktest::Expected;
using testsupport::DrawMap;

// The names are made up and have no files behind them: four textures, of which "sky" serves as
// background, and one model. Being static, the pack is built at the first call and shared by the
// tests, which can only read it.
const TAssetPack& Pack() {
  static const TAssetPack pack(TAssetNames{{"wall", "floor", "crate", "sky"}, {"Tree.3ds"}});
  return pack;
}

// The grid mirrors left to right and top to bottom, so the four players have equal territory and
// distances and the fairness checks find nothing. A change to one cell can upset that, and the
// case must then expect the unfairness as well.
const std::vector<std::string_view> kArena = {
    "#######",  //
    "#1...2#",  //
    "#.#+#.#",  //
    "#.....#",  //
    "#.#+#.#",  //
    "#3...4#",  //
    "#######",
};

struct CheckCase {
  const char* name;
  std::vector<std::string_view> rows;
  // May be null, for a drawing that is checked as it stands.
  std::function<void(TMap&)> change;
  std::vector<Expected> expected;  // in the order the check gives them: errors first
};

// GoogleTest finds this by its name and prints the case with it; without it, a failure would show
// the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class MapCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MapCheckTest, FindsExactlyWhatSpoilsTheMap) {
  TMap map = DrawMap(GetParam().rows);
  // Calling an empty std::function throws, so the cases without a change must skip this.
  if (GetParam().change) GetParam().change(map);
  const std::vector<TMapFinding> findings = CheckMap(map, Pack());
  for (const TMapFinding& finding : findings) {
    EXPECT_FALSE(finding.German.isEmpty() || finding.English.isEmpty()) << finding.Code;
  }
  // Comparing the whole lists makes a surplus finding fail as surely as a lacking one.
  EXPECT_EQ(CodesAndCells(findings), GetParam().expected);
}

using namespace mapcheck;
// Stands for the cell of a finding that concerns the whole map.
constexpr auto kNone = std::nullopt;

// Cells are named x first, then z, and cells of equal rank come in that order, so {0, 3} stands
// before {3, 0}. kArena is copied in while this array is initialised, so it must stay defined
// above it. OneCell lacks players 2, 3 and 4 and so expects three equal findings. In RaggedGrid
// the column x = 3 is cut to z = 0 and 1, which makes the floor at {3, 1} an open edge.
const CheckCase kCases[] = {
    {"Clean", kArena, nullptr, {}},
    {"NamesResolveAsDrawingDoes",  // case ignored, cut at the first dot, ".3ds" added
     kArena,
     [](TMap& m) {
       At(m, 3, 3).Texture = "FLOOR.old";
       // Has no dot, so it becomes "tree.3ds" and then matches "Tree.3ds" with case ignored.
       At(m, 3, 1).Object = "tree";
       At(m, 1, 3).Object = "TREE.3DS";
       m.Background = "Sky.jpg";
     },
     {}},
    {"NoStartPoints",
     {"#####", "#...#", "#...#", "#...#", "#####"},
     nullptr,
     {{kNoStartPoints, kNone}}},
    {"SomePlayersLackStartPoints",
     {"#####", "#1.2#", "#...#", "#...#", "#####"},
     nullptr,
     {{kMissingStartPoint, kNone}, {kMissingStartPoint, kNone}}},
    {"DuplicateStartPoint",
     {"#####", "#1.2#", "#3.4#", "#1..#", "#####"},
     nullptr,
     // Players 1 and 2 have one cell each, 3 and 4 two.
     {{kDuplicateStartPoint, TMapCell{1, 3}}, {kUnfairTerritory, kNone}}},
    {"StartPointNotOnFloor",
     kArena,
     [](TMap& m) { At(m, 5, 1).FieldType = fieldtype::kWater; },
     {{kStartNotFloor, TMapCell{5, 1}}}},
    {"StartPointWalledIn",
     {"#######", "#1...2#", "#.....#", "#...###", "#3..#4#", "#######"},
     nullptr,
     {{kUnreachableStart, TMapCell{5, 4}},
      {kNoEscape, TMapCell{5, 4}},
      {kUnfairTerritory, kNone},
      {kUnfairDistance, kNone}}},
    {"WaterAndEmptyCellsBarTheWay",
     {"#######", "#1.~.2#", "#..~..#", "#..___#", "#3.#.4#", "#######"},
     nullptr,
     {{kUnreachableStart, TMapCell{5, 1}},
      {kUnreachableStart, TMapCell{5, 4}},
      {kNoEscape, TMapCell{5, 4}},
      {kUnfairTerritory, kNone}}},
    {"BombableBlocksOpenTheWay",
     {"#######", "#1.+.2#", "#..+..#", "#..+++#", "#3.#.4#", "#######"},
     nullptr,
     // Player 4's two floor cells burn at once; the nearest opponent costs 7 against 3.
     {{kNoEscape, TMapCell{5, 4}}, {kUnfairDistance, kNone}}},
    {"FloorAndWaterOnTheEdge",
     kArena,
     [](TMap& m) {
       At(m, 3, 0).FieldType = fieldtype::kFloor;
       At(m, 0, 3).FieldType = fieldtype::kWater;
       At(m, 6, 3).FieldType = fieldtype::kEmpty;  // nothing to walk on: closed
     },
     {{kOpenEdge, TMapCell{0, 3}}, {kOpenEdge, TMapCell{3, 0}}}},
    {"BombableBlockOnTheEdge",
     kArena,
     [](TMap& m) { At(m, 6, 2).FieldType = fieldtype::kBombable; },
     // The block is player 2's fourth cell; the others have three.
     {{kBombableEdge, TMapCell{6, 2}}, {kUnfairTerritory, kNone}}},
    {"MissingTexturesAndObjects",
     kArena,
     [](TMap& m) {
       // Two cells lack the same texture but give a single finding, placed at the first of them,
       // {3, 3}. The empty name below has a code of its own.
       At(m, 3, 3).Texture = "lava";
       At(m, 4, 3).Texture = "lava";
       At(m, 2, 3).Texture = "";
       At(m, 3, 1).Object = "statue.3ds";
       At(m, 0, 0).Object = "tree.obj";  // a name with a dot gets no ".3ds"
       At(m, 3, 5).Texture = "lava";
       At(m, 3, 5).FieldType = fieldtype::kEmpty;  // draws no texture
     },
     {{kNoTexture, TMapCell{2, 3}},
      {kMissingTexture, TMapCell{3, 3}},
      {kMissingObject, TMapCell{0, 0}},
      {kMissingObject, TMapCell{3, 1}}}},
    {"MissingBackground",
     kArena,
     [](TMap& m) { m.Background = "clouds"; },
     {{kMissingBackground, kNone}}},
    {"NoBackground", kArena, [](TMap& m) { m.Background.clear(); }, {{kMissingBackground, kNone}}},
    {"CodesTheGameDoesNotKnow",
     kArena,
     [](TMap& m) {
       // Field types run from 0 to 4 and specials from 0 to 10, so 5 and 11 are the first values
       // past the end, and 255 is the largest a byte can hold.
       At(m, 3, 1).FieldType = 5;
       At(m, 3, 3).Special = 11;
       At(m, 1, 3).Special = 255;
     },
     {{kUnknownSpecial, TMapCell{1, 3}},
      {kUnknownFieldType, TMapCell{3, 1}},
      {kUnknownSpecial, TMapCell{3, 3}}}},
    {"ItemsAndExplosionsInBlocks",
     kArena,
     [](TMap& m) {
       // In the drawing {2, 2} and {4, 2} are solid blocks, {3, 2} is a bombable one and {3, 3} is
       // floor, so the first two are the ones reported.
       At(m, 2, 2).Special = special::kItemSkull;
       At(m, 4, 2).Special = special::kExplosionSecondHalf;
       At(m, 3, 2).Special = special::kItemBomb;            // bombable: found when bombed
       At(m, 3, 3).Special = special::kExplosionFirstHalf;  // on floor
     },
     {{kItemOnBlock, TMapCell{2, 2}}, {kExplosionOnBlock, TMapCell{4, 2}}}},
    {"BlankAuthor", kArena, [](TMap& m) { m.Author = " \t"; }, {{kEmptyAuthor, kNone}}},
    {"EmptyGrid", {}, nullptr, {{kNoStartPoints, kNone}}},
    {"OneCell",
     {"1"},
     nullptr,
     {{kOpenEdge, TMapCell{0, 0}},
      {kMissingStartPoint, kNone},
      {kMissingStartPoint, kNone},
      {kMissingStartPoint, kNone},
      {kNoEscape, TMapCell{0, 0}}}},
    {"RaggedGrid",  // not from a file, but the check must stay inside it
     kArena,
     [](TMap& m) { m.Fields[3].resize(2); },
     {{kOpenEdge, TMapCell{3, 1}}}},
};

// The case names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Maps, MapCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The pointers lead into the given vector, which must outlive the result; do not pass a temporary.
// The order of the findings is kept, which lets callers take the last one as the closing count.
std::vector<const TMapFinding*> WithCode(const std::vector<TMapFinding>& all,
                                         std::string_view code) {
  std::vector<const TMapFinding*> out;
  for (const TMapFinding& f : all) {
    if (f.Code == code) out.push_back(&f);
  }
  return out;
}

TEST(MapCheckMessages, NameThePlayerTheAssetAndTheCellsInBothLanguages) {
  TMap map = DrawMap({"#######", "#1...2#", "#.....#", "#...###", "#3..#4#", "#######"});
  // The byte e4 is Windows-1252 and must reach the messages as U+00E4. Both cells with this name
  // are counted in one message.
  At(map, 1, 2).Texture = "L\xe4va";
  At(map, 2, 2).Texture = "L\xe4va";
  const std::vector<TMapFinding> findings = CheckMap(map, Pack());
  ASSERT_GE(findings.size(), 2u);  // the errors first, then what the walled-in player costs
  EXPECT_EQ(findings[1].Severity, TFindingSeverity::Error);
  EXPECT_EQ(findings[0].English, QStringLiteral("player 4 cannot reach any other start point"));
  EXPECT_EQ(findings[0].German,
            QStringLiteral("Spieler 4 kann keinen anderen Startpunkt erreichen"));
  EXPECT_EQ(findings[1].English, QStringLiteral("texture \"L\u00e4va\" is missing (2 cells)"));
  EXPECT_EQ(findings[1].German, QStringLiteral("Textur \"L\u00e4va\" fehlt (2 Zellen)"));
}

TEST(MapCheckMessages, ABrokenFileGivesAShortListWithACount) {
  // A 30 x 30 floor: 116 open cells on the ring, every one a special code the game lacks.
  TMap map;
  // Texture and background are in the pack and the author is set below, so those checks stay
  // quiet. All 900 cells hold the unknown special 99, and the ring has 4 * 30 - 4 = 116 cells.
  map.Fields.assign(30, std::vector<TFieldType>(30, TFieldType{"floor", "", 0, 0, 0, 0, 99}));
  map.Author = "Tester";
  map.Background = "sky";
  const std::vector<TMapFinding> findings = CheckMap(map, Pack());
  for (const std::string_view code : {kOpenEdge, kUnknownSpecial}) {
    const std::vector<const TMapFinding*> shown = WithCode(findings, code);
    // The limit counts findings that name a cell; one more, without a cell, says how many were
    // left out. With a limit of 20 that is 116 - 20 = 96 for the edge and 900 - 20 = 880 for the
    // specials.
    ASSERT_EQ(shown.size(), kMaxCellFindingsPerCode + 1u) << code;
    EXPECT_FALSE(shown.back()->Cell.has_value());
    EXPECT_TRUE(shown[kMaxCellFindingsPerCode - 1]->Cell.has_value());
  }
  EXPECT_EQ(WithCode(findings, kOpenEdge).back()->English,
            QStringLiteral("and 96 more cells like this"));
  EXPECT_EQ(WithCode(findings, kUnknownSpecial).back()->German,
            QStringLiteral("und 880 weitere Zellen dieser Art"));
}

TEST(MapCheckAssets, ListsTheNamesThePackRegistersWithoutReadingFiles) {
  testsupport::TempDir dir;
  // The content is no picture or model, so listing has to work from the file names alone.
  const auto touch = [&](const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(path)).parent_path());
    testsupport::WriteFileBytes(dir.File(path), "not read");
  };
  touch("textures/grass.jpg");
  touch("textures/Stone.old.jpg");
  touch("textures/notes.txt");
  // A folder whose name ends like a picture must not be listed.
  std::filesystem::create_directories(dir.File("textures/folder.jpg"));
  touch("textures/objekte/barrel.tga");
  touch("textures/special/caustics/caust0.jpg");
  touch("3ds/objekte/Tree.3ds");
  touch("3ds/objekte/rock.obj");
  const std::optional<TAssetNames> names = ListSceneAssetNames({dir.Path()});
  ASSERT_TRUE(names.has_value());
  // Texture names end at their first dot, so "Stone.old.jpg" gives "Stone", while models keep
  // their ending. Files of the main folder come before those of its subfolders.
  EXPECT_EQ(names->Textures, (std::vector<std::string>{"grass", "Stone", "barrel", "caust0"}));
  EXPECT_EQ(names->Models, (std::vector<std::string>{"Tree.3ds"}));
  // A missing folder gives no list at all, which callers can tell from a folder with nothing in
  // it.
  EXPECT_FALSE(ListSceneAssetNames({dir.File("nowhere")}).has_value());
}

TEST(MapCheckAssets, TheSampleMapsHaveNoErrors) {
  const char* folder = std::getenv("VORT_ASSET_DIR");
  // The skip also leaves the test, so the null pointer is not used below.
  if (folder == nullptr) GTEST_SKIP() << "VORT_ASSET_DIR is not set";
  const std::optional<TAssetNames> names = ListSceneAssetNames({folder});
  ASSERT_TRUE(names.has_value());
  const TAssetPack pack(*names);
  const std::string maps = platform::JoinPath(folder, "maps");
  const std::vector<platform::DirectoryEntry> files = platform::ListDirectory(maps, "*.vmp");
  // Without this count the test would pass on an empty folder, since the loop would have nothing
  // to check.
  EXPECT_EQ(files.size(), 3u);
  for (const platform::DirectoryEntry& file : files) {
    TMap map;
    LoadMap(map, platform::JoinPath(maps, file.name));
    for (const TMapFinding& finding : CheckMap(map, pack)) {
      // Findings of lesser severity are allowed in the samples.
      EXPECT_NE(finding.Severity, TFindingSeverity::Error)
          << file.name << ": " << finding.English.toStdString();
    }
  }
}

}  // namespace
