/*
 * Checks how maps are written to and read from .vmp text files, by comparing exact bytes, loaded
 * cells and error messages. A file is a header whose lines depend on the version, followed by the
 * cells column by column, each as texture, type, special and, from version 1.1 on, object. The
 * tests build such text with small helpers, put it in a temporary directory and load it over an
 * empty or an already edited map. Loading also touches global state, namely the particle system,
 * the edited map and its selected cell, so the fixture resets the particle system around each
 * test. Failing loads and saves must leave the old map, weather and file as they were.
 */
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"
#include "render/FusewickFX.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <initializer_list>

namespace {

// File text from lines, each ended with CR LF as the editor writes them.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// The header of a file of `version` with the lines that version holds.
std::string Header(const std::string& version, const std::string& size,
                   const std::string& weather = "FALSE") {
  // The line counts matter as much as the contents: 7 lines for 1.4, 6 for 1.3, 4 for 1.2 and 3
  // for the rest. The failure cases below name line numbers that start from these counts. Weather
  // is written only for 1.3 and 1.4; other versions ignore the argument.
  if (version == "1.4") return Lines({version, "Anna", size, "sky.jpg", "TRUE", weather, "TRUE"});
  if (version == "1.3") return Lines({version, "Anna", size, "sky.jpg", "TRUE", weather});
  if (version == "1.2") return Lines({version, size, "sky.jpg", "TRUE"});
  // Versions 1.0 and 1.1 share this header and differ only in their cells. Unknown version texts
  // get it too, because the loader is expected to read them like 1.0.
  return Lines({version, size, "sky.jpg"});
}

// The same text `times` over.
std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

// Longer than a string holds without storage of its own.
const std::string kLongName = "a_name_longer_than_sixteen_letters";

// Gives every test its own temporary directory and starts it without a particle system.
// ParticleSystem is global, so without the reset a test that expects a load to create one could
// pass on what an earlier test left behind.
class MapFileTest : public testing::Test {
 protected:
  void SetUp() override { ParticleSystem.reset(); }
  void TearDown() override { ParticleSystem.reset(); }

  // Loads text from a real file, as the editor does.
  void Load(TMap& map, const std::string& text) {
    // The same file is overwritten on each call, so a test may load many texts in a loop. The cell
    // counts that LoadMap returns are dropped here; tests that need them call LoadMap directly.
    testsupport::WriteFileBytes(mDir.File("in.vmp"), text);
    LoadMap(map, mDir.File("in.vmp"));
  }

  // A map being edited that a load must not touch when it fails.
  static TMap EditedMap() {
    TMap map;
    SetMapSize(map, 3);
    FillBorder(map, "wall", 1);
    map.Fields[1][1].Object = "tree.3ds";
    map.Fields[1][1].Special = 2;
    // Files before 1.3 hold no author, so a successful load of one must leave this text in place.
    // The version test looks for it.
    map.Author = "old author";
    map.Background = "old";
    // No version has a line for this flag. It must therefore survive successful loads as well as
    // failed ones.
    map.Mirror = true;
    map.Rain = true;
    // A successful load draws a new phase, so a failed load that drew one too early would show up
    // against this value in nearly every run.
    map.WaterPhase = 12;
    return map;
  }

  testsupport::TempDir mDir;
};

// Pins the format byte by byte. Cells go out with the first index outermost: [0][0], [0][1],
// [1][0], [1][1]. The explosion value 5 in cell [0][1] has no line in the file, and a default cell
// becomes an empty line, two zeros and another empty line. Texture names are written as they are,
// so "a.b" keeps its dot; only loading cuts it.
TEST_F(MapFileTest, SaveWritesVersion14Exactly) {
  TMap map;
  SetMapSize(map, 2);
  map.Author = "J\xf6rg";  // Windows-1252 bytes go out unchanged
  map.Background = "sky";
  map.WaterPlane = true;
  map.Snow = true;
  map.Rain = true;  // snow wins
  map.Fields[0][1] = {"stone", "tree.3ds", 5, 0, 0, 255, 10};
  map.Fields[1][0].Texture = "a.b";
  SaveMap(map, mDir.File("out.vmp"));
  EXPECT_EQ(testsupport::ReadFileBytes(mDir.File("out.vmp")),
            Lines({"1.4", "J\xf6rg", "2", "sky",   "TRUE", "snow", "FALSE",    "",
                   "0",   "0",       "",  "stone", "255",  "10",   "tree.3ds", "a.b",
                   "0",   "0",       "",  "",      "0",    "0",    ""}));
}

TEST_F(MapFileTest, WeatherLineFollowsTheFlags) {
  const struct {
    bool snow, rain;
    const char* line;
  } cases[] = {
      {false, false, "FALSE"}, {true, false, "snow"}, {false, true, "rain"}, {true, true, "snow"}};
  for (const auto& c : cases) {
    // With no cells the file is just the seven header lines, so the whole output can be compared
    // and the sixth line is the only one that varies.
    TMap map;
    map.Snow = c.snow;
    map.Rain = c.rain;
    EXPECT_EQ(MapFileBytes(map), Lines({"1.4", "", "0", "", "FALSE", c.line, "FALSE"}));
  }
}

TEST_F(MapFileTest, SavedMapLoadsBackTheSame) {
  TMap saved;
  SetMapSize(saved, 6);
  FillPlayfield(saved, "floor", 0);
  FillBorder(saved, "wall", 1);
  saved.Fields[2][3] = {"water.jpg", "statue.3ds", 0, 0, 0, 3, 1};
  saved.Fields[4][1].FieldType = 200;  // codes without a meaning are kept
  saved.Author = "Anna";
  saved.Background = "clouds";
  saved.WaterPlane = true;
  saved.Rain = true;
  saved.UnderWater = true;
  SaveMap(saved, mDir.File("m.vmp"));

  TMap loaded;
  LoadMap(loaded, mDir.File("m.vmp"));
  // The expected map is the saved one with two corrections: the texture loses its extension while
  // the object keeps its own, and the water phase is taken from the loaded map because it is drawn
  // at load and not stored.
  TMap expected = saved;
  expected.Fields[2][3].Texture = "water";  // extensions are dropped on load
  expected.WaterPhase = loaded.WaterPhase;
  EXPECT_EQ(loaded, expected);
  ASSERT_NE(ParticleSystem, nullptr);
  EXPECT_EQ(ParticleSystem->TextureName, "rain.tga");

  // Saving what was loaded gives the same bytes again.
  SaveMap(loaded, mDir.File("again.vmp"));
  // The second save is compared with the corrected map, not with m.vmp, since that first file
  // still holds "water.jpg" where the loaded map has "water".
  SaveMap(expected, mDir.File("expected.vmp"));
  EXPECT_EQ(testsupport::ReadFileBytes(mDir.File("again.vmp")),
            testsupport::ReadFileBytes(mDir.File("expected.vmp")));
}

// Tells which optional lines a version holds. The first four flags concern the header; hasObject
// decides whether a cell takes three lines or four, so a wrong value shifts every cell after the
// first.
struct VersionCase {
  const char* version;
  bool hasAuthor, hasWaterPlane, hasWeather, hasUnderWater, hasObject;
};

// Lets GoogleTest print a failing case as its version text instead of as raw bytes. It has to stay
// in the namespace of VersionCase to be found by argument lookup.
std::ostream& operator<<(std::ostream& out, const VersionCase& c) { return out << c.version; }

class MapVersionTest : public MapFileTest, public testing::WithParamInterface<VersionCase> {};

// Loads a 2 by 2 file over the edited 3 by 3 map, so each value checked comes either from the file
// or from the old map. Rain was set before, yet it must be off afterwards even for versions
// without a weather line, while the author stays when the file has none.
TEST_P(MapVersionTest, ReadsTheLinesItsVersionHolds) {
  const VersionCase& c = GetParam();
  std::string text = Header(c.version, "2", "snow");
  for (int cell = 0; cell < 4; ++cell) {
    text += Lines({"tex" + std::to_string(cell) + ".jpg", std::to_string(cell), "4"});
    if (c.hasObject) {
      text += Lines({"obj.3ds"});
    }
  }
  TMap map = EditedMap();
  // This system only serves as a marker: its address tells afterwards whether the load replaced
  // it.
  auto before = std::make_unique<TParticleSystem>();
  TParticleSystem* const oldSystem = before.get();
  ParticleSystem = std::move(before);
  Load(map, text);

  EXPECT_EQ(map.Author, c.hasAuthor ? "Anna" : "old author");
  EXPECT_EQ(map.Background, "sky");
  EXPECT_EQ(map.WaterPlane, c.hasWaterPlane);
  EXPECT_EQ(map.Snow, c.hasWeather);
  EXPECT_FALSE(map.Rain);
  EXPECT_EQ(map.UnderWater, c.hasUnderWater);
  EXPECT_TRUE(map.Mirror);
  ASSERT_EQ(map.Fields.size(), 2u);
  for (int x = 0; x < 2; ++x) {
    ASSERT_EQ(map.Fields[static_cast<std::size_t>(x)].size(), 2u);
    for (int z = 0; z < 2; ++z) {
      const TFieldType& cell = FieldAt(map, x, z);
      // Files store z fastest, so cell (1, 0) is number 2 in the file and has texture "tex2" and
      // type 2.
      EXPECT_EQ(cell.Texture, "tex" + std::to_string(2 * x + z));
      EXPECT_EQ(cell.FieldType, 2 * x + z);
      EXPECT_EQ(cell.Special, 4);
      EXPECT_EQ(cell.Object, c.hasObject ? "obj.3ds" : "");
    }
  }
  // Only files with weather replace the particle system.
  if (c.hasWeather) {
    ASSERT_NE(ParticleSystem.get(), oldSystem);
    EXPECT_EQ(ParticleSystem->Particles.size(), 500u);
  } else {
    EXPECT_EQ(ParticleSystem.get(), oldSystem);
  }
}

// Tests are named by index because version texts such as " 1.4" contain blanks and dots, which
// GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Versions, MapVersionTest,
                         testing::Values(VersionCase{"1.0", false, false, false, false, false},
                                         VersionCase{"anything", false, false, false, false, false},
                                         VersionCase{" 1.4", false, false, false, false,
                                                     false},  // blanks count
                                         VersionCase{"1.1", false, false, false, false, true},
                                         VersionCase{"1.2", false, true, false, false, true},
                                         VersionCase{"1.3", true, true, true, false, true},
                                         VersionCase{"1.4", true, true, true, true, true}),
                         [](const testing::TestParamInfo<VersionCase>& param) {
                           return "Case" + std::to_string(param.index);
                         });

// A 1.4 file gets a new particle system even without weather; it then has no particles and no
// texture. The word is case sensitive, so "Snow" counts as no weather. The bounds are the same in
// all four cases.
TEST_F(MapFileTest, WeatherLinePreparesTheParticleSystem) {
  const struct {
    const char* line;
    bool snow, rain;
    const char* texture;
    std::uint16_t kind;
  } cases[] = {{"snow", true, false, "snow.tga", 1},
               {"rain", false, true, "rain.tga", 2},
               {"FALSE", false, false, "", 0},
               {"Snow", false, false, "", 0}};
  for (const auto& c : cases) {
    TMap map;
    Load(map, Header("1.4", "0", c.line));
    EXPECT_EQ(map.Snow, c.snow) << c.line;
    EXPECT_EQ(map.Rain, c.rain) << c.line;
    ASSERT_NE(ParticleSystem, nullptr);
    const TParticleSystem& system = *ParticleSystem;
    EXPECT_EQ(system.TextureName, c.texture) << c.line;
    EXPECT_EQ(system.Particles.size(), c.kind == 0 ? 0u : 500u) << c.line;
    for (const TParticle& particle : system.Particles) {
      EXPECT_EQ(particle.ParticleKind, c.kind);
      // Each particle points back to its system, so the pointer must be the address of the object
      // now held by the global.
      EXPECT_EQ(particle.Owner, &system);
    }
    EXPECT_EQ(system.MinX, -16.0f);
    EXPECT_EQ(system.MaxX, 16.0f);
    EXPECT_EQ(system.Top, 20.0f);
    EXPECT_EQ(system.Bottom, 0.0f);
    // The z bounds run the other way round from x: MinZ holds the larger value.
    EXPECT_EQ(system.MinZ, 16.0f);
    EXPECT_EQ(system.MaxZ, -16.0f);
    EXPECT_EQ(system.HalfWidth, 0.15f);
    EXPECT_EQ(system.HalfHeight, 0.15f);
  }
}

// Pins the lenient reading of hand-made files. A number may have blanks before it and text after
// it, so " 3 size" gives 3 and "8 extra" gives 8. Types and specials keep the low byte: 300 - 256
// = 44, and -1 becomes 255. A texture is cut at its first dot, so "a.b.c" becomes "a". Cells the
// file doesn't reach keep default values.
TEST_F(MapFileTest, OddLinesReadAsTheyAlwaysHave) {
  const std::string text =
      Lines({"1.4", "", " 3 size", "", "1", "rain", "0"}) +
      Lines({"a.b.c", "300", "-1", "tree.3ds"}) +              // low bytes: 44 and 255
      Lines({"stone.jpg", "", "", "  7", "8 extra", "x.y"}) +  // blank lines before numbers
      Lines({"", "0", "0"});                                   // the file ends inside the cells
  TMap map;
  Load(map, text);
  EXPECT_TRUE(map.WaterPlane);
  EXPECT_FALSE(map.UnderWater);
  EXPECT_EQ(FieldAt(map, 0, 0), (TFieldType{"a", "tree.3ds", 0, 0, 0, 44, 255}));
  EXPECT_EQ(FieldAt(map, 0, 1), (TFieldType{"stone", "x.y", 0, 0, 0, 7, 8}));
  EXPECT_EQ(FieldAt(map, 0, 2), TFieldType{});
  for (int x = 1; x < 3; ++x) {
    for (int z = 0; z < 3; ++z) {
      EXPECT_EQ(FieldAt(map, x, z), TFieldType{});
    }
  }
}

// A file of the grid's size is read over it in place, any other size into a new grid: either way
// the cells hold what the file says and keep their animation state where they stay.
TEST_F(MapFileTest, CellsTakeTheFileAndKeepTheirAnimation) {
  const struct {
    const char* version;
    int size;
  } cases[] = {{"1.4", 3}, {"1.0", 3}, {"1.4", 4}, {"1.1", 2}};
  for (const auto& c : cases) {
    TMap map = EditedMap();
    for (int x = 0; x < 3; ++x) {
      for (int z = 0; z < 3; ++z) {
        TFieldType& cell = FieldAt(map, x, z);
        // Values 1 to 9 are unique per cell and never 0, so 0 can stand for a cell that did not
        // exist before the load.
        cell.Explosion = static_cast<float>(1 + 3 * x + z);
        cell.ItemAnimation1 = cell.Explosion + 10;
        cell.ItemAnimation2 = cell.Explosion + 20;
      }
    }
    const bool hasObject = std::string(c.version) != "1.0";
    std::string text = Header(c.version, std::to_string(c.size));
    for (int i = 0; i < c.size * c.size; ++i) {
      // Cell 0 has a long texture and cell 1 a long object name, so both strings need storage of
      // their own when they replace the short names in the grid.
      text +=
          Lines({(i == 0 ? kLongName : "t" + std::to_string(i)) + ".jpg", std::to_string(i), "1"});
      text += hasObject ? Lines({i == 1 ? kLongName : "o" + std::to_string(i) + ".3ds"}) : "";
    }
    Load(map, text);
    ASSERT_TRUE(map.Fields.size() == static_cast<std::size_t>(c.size));
    for (int x = 0; x < c.size; ++x) {
      for (int z = 0; z < c.size; ++z) {
        const int i = x * c.size + z;
        // The animation belongs to the position, not to the file index. With size 4, cell (1, 2)
        // is number 6 in the file and keeps 1 + 3 + 2 = 6, with 16 and 26 for the items; cell (3,
        // 0) is new and gets zeros.
        const float explosion = x < 3 && z < 3 ? static_cast<float>(1 + 3 * x + z) : 0;
        const TFieldType expected{
            i == 0 ? kLongName : "t" + std::to_string(i),
            !hasObject ? "" : (i == 1 ? kLongName : "o" + std::to_string(i) + ".3ds"),
            explosion,
            explosion == 0 ? 0 : explosion + 10,
            explosion == 0 ? 0 : explosion + 20,
            static_cast<std::uint8_t>(i),
            1};
        EXPECT_EQ(FieldAt(map, x, z), expected) << c.version << " size " << c.size << " cell " << i;
      }
    }
  }
}

// A file that ends inside its cells loads; the load tells how many cells it held in full.
TEST_F(MapFileTest, AFileThatEndsInsideItsCellsSaysHowManyItHeld) {
  // A cell counts only when all of its lines are there. Two lines of a sixth cell leave the count
  // at five, whereas a final object line without CR LF still completes its cell. Size zero expects
  // no cells, so that file is not cut short.
  const std::string cell14 = Lines({"t", "1", "0", "o"});
  const struct {
    const char* name;
    std::string text;
    std::int64_t inFile;
    std::int64_t ofMap;
  } cases[] = {
      {"whole", Header("1.4", "3") + Repeated(cell14, 9), 9, 9},
      {"last line without its end", Header("1.4", "2") + Repeated(cell14, 3) + "t\r\n1\r\n0\r\no",
       4, 4},
      {"after five cells", Header("1.4", "3") + Repeated(cell14, 5), 5, 9},
      {"inside the sixth", Header("1.4", "3") + Repeated(cell14, 5) + Lines({"t", "1"}), 5, 9},
      {"oldest layout", Header("1.0", "2") + Repeated(Lines({"t", "1", "0"}), 3), 3, 4},
      {"no cells at all", Header("1.1", "2"), 0, 4},
      {"size zero", Header("1.4", "0"), 0, 0},
  };
  for (const auto& c : cases) {
    testsupport::WriteFileBytes(mDir.File("cut.vmp"), c.text);
    TMap map;
    const TMapFileCells cells = LoadMap(map, mDir.File("cut.vmp"));
    EXPECT_EQ(cells.inFile, c.inFile) << c.name;
    EXPECT_EQ(cells.ofMap, c.ofMap) << c.name;
    EXPECT_EQ(cells.EndedInsideTheCells(), c.inFile < c.ofMap) << c.name;
  }
}

TEST_F(MapFileTest, SizeZeroGivesAnEmptyGridAndReadsNoCells) {
  TMap map = EditedMap();
  // If these lines were read as a cell, "is" would fail as a number, so the load succeeding shows
  // they are left alone.
  Load(map, Header("1.1", "0") + Lines({"this", "is", "not", "read"}));
  EXPECT_TRUE(map.Fields.empty());
}

TEST_F(MapFileTest, EveryLoadDrawsAWholeWaterPhase) {
  // The phase is drawn at random, so one load would say little; fifty make a fraction or a value
  // outside 0 to 359 likely to show.
  for (int i = 0; i < 50; ++i) {
    TMap map;
    Load(map, Header("1.1", "1"));
    EXPECT_GE(map.WaterPhase, 0.0f);
    EXPECT_LE(map.WaterPhase, 359.0f);
    EXPECT_EQ(map.WaterPhase, std::floor(map.WaterPhase));
  }
}

TEST_F(MapFileTest, LoadingTheEditedMapForgetsTheSelectedCell) {
  SetMapSize(Map, 2);
  // The selection is a raw pointer into the grid, which would dangle once a load replaces the
  // cells. The file has the grid's own size here, so the selection must be cleared on that path
  // too.
  SelectedField = &Map.Fields[1][1];
  Load(Map, Header("1.4", "2"));
  EXPECT_EQ(SelectedField, nullptr);
  // The global map isn't reset by the fixture, so the test empties it itself.
  SetMapSize(Map, 0);
}

// One broken file and the German message expected for it. In the message %1 stands for the file's
// path. The name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
struct FailureCase {
  const char* name;
  std::string text;  // empty: the file does not exist
  const char* message;
};

class MapLoadFailureTest : public MapFileTest, public testing::WithParamInterface<FailureCase> {};

// A failed load reports the platform's message and leaves the map and its weather as they were.
TEST_P(MapLoadFailureTest, ReportsMessageAndKeepsMapAndWeather) {
  const FailureCase& c = GetParam();
  const TMap before = EditedMap();
  TMap map = before;
  auto system = std::make_unique<TParticleSystem>();
  system->TextureName = "rain.tga";
  system->AddParticles(3, 2);
  // A copy of the particles as they stand before the load. Comparing positions as well as the
  // address shows that the old system was not restarted either.
  const std::vector<TParticle> particles = system->Particles;
  TParticleSystem* const oldSystem = system.get();
  ParticleSystem = std::move(system);

  const std::string path = mDir.File(c.text.empty() ? "missing.vmp" : "broken.vmp");
  if (!c.text.empty()) {
    testsupport::WriteFileBytes(path, c.text);
  }
  try {
    LoadMap(map, path);
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    // File errors name the file.
    EXPECT_EQ(e.Message(), QString::fromUtf8(c.message).replace(QStringLiteral("%1"),
                                                                QString::fromStdString(path)));
  }
  EXPECT_EQ(map, before);
  ASSERT_EQ(ParticleSystem.get(), oldSystem);
  ASSERT_EQ(ParticleSystem->Particles.size(), particles.size());
  for (std::size_t i = 0; i < particles.size(); ++i) {
    EXPECT_EQ(ParticleSystem->Particles[i].X, particles[i].X);
    EXPECT_EQ(ParticleSystem->Particles[i].Y, particles[i].Y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MapLoadFailureTest,
    testing::Values(
        FailureCase{"Missing", "", "Datei nicht gefunden: %1"},
        FailureCase{"SizeNotANumber", Lines({"1.1", "zwanzig", "sky"}),
                    "Ungültige numerische Eingabe: %1, Zeile 2"},
        FailureCase{"CellNotANumber", Header("1.4", "2") + Lines({"t", "1", "x", ""}),
                    "Ungültige numerische Eingabe: %1, Zeile 10"},
        FailureCase{"LastCellNotANumber", Header("1.1", "1") + Lines({"t", "1", "2.5", ""}),
                    "Ungültige numerische Eingabe: %1, Zeile 6"},
        // Read over the grid in place, with names that need more room than the grid's.
        FailureCase{"LastCellOfTheSameSizeNotANumber",
                    Header("1.4", "3") + Repeated(Lines({kLongName, "1", "2", kLongName}), 8) +
                        Lines({"t", "1", "x", ""}),
                    "Ungültige numerische Eingabe: %1, Zeile 42"},
        FailureCase{"BadBoolean", Lines({"1.2", "2", "sky", "ja"}),
                    "'ja' ist kein gültiger boolescher Wert: %1, Zeile 4"},
        // Blank lines before a number are skipped: the line named is the number's.
        FailureCase{"NumberAfterBlankLines", Lines({"1.1", "", "", "  drei", "sky"}),
                    "Ungültige numerische Eingabe: %1, Zeile 4"},
        FailureCase{"BadUnderWater", Lines({"1.4", "a", "2", "sky", "TRUE", "snow", "vielleicht"}),
                    "'vielleicht' ist kein gültiger boolescher Wert: %1, Zeile 7"},
        // The line that is missing.
        FailureCase{"EndsBeforeBoolean", Lines({"1.4", "a", "2", "sky"}),
                    "'' ist kein gültiger boolescher Wert: %1, Zeile 5"},
        FailureCase{"LineTooLong", Lines({"1.4", std::string(70000, 'a')}),
                    "Zeile zu lang: %1, Zeile 2"},
        FailureCase{"NegativeSize", Header("1.4", "-1"), "Fehler bei Bereichsprüfung"},
        FailureCase{"HugeSize", Header("1.4", "2000000000"), "Zu wenig Arbeitsspeicher"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST_F(MapFileTest, SaveThatCannotCompleteKeepsTheOldFile) {
  const std::string path = mDir.File("keep.vmp");
  TMap small;
  SetMapSize(small, 1);
  SaveMap(small, path);
  const std::string good = testsupport::ReadFileBytes(path);

  TMap large;
  // 64 by 64 cells at 10 bytes or more each give at least 40960 bytes, far beyond the 4096 allowed
  // below.
  SetMapSize(large, 64);
  FillPlayfield(large, std::string(100, 'x'), 0);
  // The file system refuses more than 4 KiB per file: the write fails part way.
  rlimit oldLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write return an error that SaveMap can turn into an exception.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = oldLimit;
  // Only the soft limit is lowered, so the old value can be set again without special rights.
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  EXPECT_THROW(SaveMap(large, path), platform::EInOutError);
  // The limit applies to the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(testsupport::ReadFileBytes(path), good);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mDir.Path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind
}

TEST_F(MapFileTest, SaveOfAGridThatIsNotSquareFailsBeforeWriting) {
  const std::string path = mDir.File("keep.vmp");
  testsupport::WriteFileBytes(path, "old");
  TMap map;
  SetMapSize(map, 3);
  // The last column now has two cells instead of three. The file holds a single size for both
  // directions, so such a grid can't be stored, and the old contents must survive the refusal.
  map.Fields[2].pop_back();
  EXPECT_THROW(SaveMap(map, path), platform::ERangeError);
  EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
}

}  // namespace
