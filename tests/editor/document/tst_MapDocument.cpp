// The map document without a window: every edit is one step that goes back and forth to the
// identical map, the modified state follows the history, files open and save, a killed editor's
// edits come back from the recovery file, and the recent maps are kept.

#include "editor/document/MapDocument.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/RecentMaps.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "render/FusewickFX.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using editortest::StartMap;

namespace {

QString Q(const std::string& path) { return QString::fromStdString(path); }

// A file saved a minute ago, so that what is written now is newer whatever the clock's steps.
void MakeOlder(const QString& file) {
  QFile handle(file);
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
}

// A program's maps folder and a user's settings, and documents on them as the editor makes them.
class MapDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(MapsFolder());
    ParticleSystem.reset();
    Open();
  }
  void TearDown() override { ParticleSystem.reset(); }

  // A fresh document on a fresh start map, as a new start of the editor gives one.
  TMapDocument& Open() {
    document.reset();
    map = StartMap(9);
    fileName.clear();
    document = std::make_unique<TMapDocument>(
        map, fileName, TMapDocument::Places{Q(MapsFolder()), Q(folder.File("VortEdit.ini"))});
    QObject::connect(document.get(), &TMapDocument::MapChanged,
                     [this](const TMapChange& change) { changes.push_back(change); });
    changes.clear();
    return *document;
  }

  std::string MapsFolder() const { return folder.File("maps"); }
  std::string MapFile(const char* name) const { return MapsFolder() + "/" + name; }

  testsupport::TempDir folder;
  TMap map;
  QString fileName;
  std::unique_ptr<TMapDocument> document;
  std::vector<TMapChange> changes;
};

struct Expected {
  bool cells;
  bool size;
  bool properties;
};

}  // namespace

TEST_F(MapDocumentTest, EveryEditIsOneStepThatGoesBackAndForthToTheIdenticalMap) {
  TMapDocument& d = *document;
  const struct {
    const char* name;
    std::function<void()> edit;
    Expected change;
  } edits[] = {
      {"paint stroke",
       [&] {
         // One press of the button dragged over a row and back over a cell already painted.
         const std::uint64_t stroke = d.BeginStroke();
         for (const int x : {2, 3, 4, 5, 3}) {
           d.PaintLine(TSymmetry::Off, {x, 4}, {x, 4}, 1,
                       {x == 3 ? "sand" : "wasser", fieldtype::kWater}, stroke);
         }
       },
       {true, false, false}},
      {"object",
       [&] {
         d.PlaceObject(TSymmetry::Off, {4, 4}, "baum.3ds");
       },
       {true, false, false}},
      {"object replaced",
       [&] {
         d.PlaceObject(TSymmetry::Off, {4, 4}, "fass.3ds");
       },
       {true, false, false}},
      {"delete",
       [&] {
         d.DeleteObjects(TSymmetry::Off, {4, 4, 4, 4});
       },
       {true, false, false}},
      {"start point",
       [&] {
         d.PlaceStartPoint(TSymmetry::Off, {2, 3}, 2);
       },
       {true, false, false}},
      {"start point moved",
       [&] {
         d.PlaceStartPoint(TSymmetry::Off, {6, 7}, 2);
       },
       {true, false, false}},
      {"start point taken by another player",
       [&] {
         d.PlaceStartPoint(TSymmetry::Off, {6, 7}, 3);
       },
       {true, false, false}},
      {"tool of many cells",
       [&] {
         // A rectangle and its mirror image: one step however many cells it reached.
         d.PaintRectangle(TSymmetry::MirrorLeftRight, {1, 1, 3, 2},
                          {"boden", fieldtype::kBombable});
       },
       {true, false, false}},
      {"bucket fill",
       [&] {
         d.BucketFill(TSymmetry::Off, {4, 4}, {"gras", 0});
       },
       {true, false, false}},
      {"cut",
       [&] {
         d.ClearCells(TSymmetry::Off, {1, 1, 2, 2});
       },
       {true, false, false}},
      {"paste",
       [&] {
         d.Paste(TSymmetry::Off, TCellClipboard::Copy(map, {0, 0, 1, 1}), {4, 4});
       },
       {true, false, false}},
      {"scatter",
       [&] {
         TScatterSettings scatter;
         scatter.Texture = "kiste";
         scatter.Symmetry = TSymmetry::FourWay;
         d.Scatter(scatter);
       },
       {true, false, false}},
      {"fill border", [&] { d.FillBorder("gras", fieldtype::kBombable); }, {true, false, false}},
      {"fill playfield", [&] { d.FillPlayfield("sand", fieldtype::kEmpty); }, {true, false, false}},
      {"replace map",
       [&] {
         TMap arena = StartMap(11);
         arena.Background = "wolken";
         d.ReplaceMap(arena);
       },
       {true, true, true}},
      {"background", [&] { d.SetBackground("nacht"); }, {false, false, true}},
      {"grow", [&] { d.SetMapSize(12); }, {true, true, false}},
      {"shrink", [&] { d.SetMapSize(5); }, {true, true, false}},
      {"water", [&] { d.SetEffect(TMapEffect::WaterPlane, true); }, {false, false, true}},
      {"snow", [&] { d.SetEffect(TMapEffect::Snow, true); }, {false, false, true}},
      {"rain", [&] { d.SetEffect(TMapEffect::Rain, true); }, {false, false, true}},
      {"under water", [&] { d.SetEffect(TMapEffect::UnderWater, true); }, {false, false, true}},
      {"author typed",
       [&] {
         for (const char* author : {"B", "Be", "Ber", "Bert \xE4"}) {
           d.SetAuthor(author);
         }
       },
       {false, false, true}},
      {"new", [&] { d.New("rand"); }, {true, false, false}},
      {"shrink to nothing", [&] { d.SetMapSize(0); }, {true, true, false}},
      {"grow from nothing", [&] { d.SetMapSize(4); }, {true, true, false}},
  };

  const TMap start = map;
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    const TMap before = map;
    const int steps = d.StepCount();
    changes.clear();
    e.edit();
    const TMap after = map;
    ASSERT_NE(after, before);
    ASSERT_EQ(d.StepCount(), steps + 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().Cells, e.change.cells);
    EXPECT_EQ(changes.back().Size, e.change.size);
    EXPECT_EQ(changes.back().Properties, e.change.properties);

    changes.clear();
    d.Undo();
    EXPECT_EQ(map, before);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Size, e.change.size);
    EXPECT_EQ(changes[0].Properties, e.change.properties);
    d.Redo();
    EXPECT_EQ(map, after);
  }
  // All the way back in one go, and forward again.
  const TMap end = map;
  while (d.CanUndo()) {
    d.Undo();
  }
  EXPECT_EQ(map, start);
  while (d.CanRedo()) {
    d.Redo();
  }
  EXPECT_EQ(map, end);
}

TEST_F(MapDocumentTest, EditsThatChangeNothingAreNoSteps) {
  TMapDocument& d = *document;
  d.PlaceStartPoint(TSymmetry::Off, {2, 2}, 1);
  d.PlaceObject(TSymmetry::Off, {3, 3}, "baum.3ds");
  d.SetEffect(TMapEffect::Rain, true);
  const int steps = d.StepCount();
  const TMap before = map;
  changes.clear();

  d.PaintLine(TSymmetry::FourWay, {4, 4}, {4, 4}, 3, {"boden", fieldtype::kFloor}, d.BeginStroke());
  // A texture name in another letter case is the same texture.
  d.PaintLine(TSymmetry::Off, {4, 4}, {5, 4}, 1, {"BODEN", fieldtype::kFloor}, d.BeginStroke());
  d.PaintRectangle(TSymmetry::Off, {0, 0, 8, 0}, {"rand", fieldtype::kBlock});
  d.BucketFill(TSymmetry::Off, {4, 4}, {"boden", fieldtype::kFloor});
  d.DeleteObjects(TSymmetry::Off, {5, 5, 5, 5});
  d.ClearCells(TSymmetry::Off, {4, 4, 3, 3});
  d.Paste(TSymmetry::Off, TCellClipboard::Copy(map, {4, 4, 4, 4}), {4, 4});
  d.PlaceObject(TSymmetry::Off, {3, 3}, "baum.3ds");
  d.PlaceStartPoint(TSymmetry::Off, {2, 2}, 1);
  d.FillBorder("rand", fieldtype::kBlock);
  d.FillPlayfield("boden", fieldtype::kFloor);
  d.SetMapSize(9);
  d.SetBackground("himmel");
  d.SetEffect(TMapEffect::Rain, true);
  d.SetEffect(TMapEffect::Snow, false);
  d.SetAuthor("");
  d.Edit([](TMapEdit& edit) { (void)edit.WholeMap(); });
  EXPECT_EQ(d.StepCount(), steps);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(map, before);

  // Typing a name and deleting it again leaves nothing to undo either.
  d.SetAuthor("X");
  d.SetAuthor("");
  EXPECT_EQ(d.StepCount(), steps);
}

TEST_F(MapDocumentTest, TakingBackSinceAMarkForgetsTheStepsUnlessTheHistoryMoved) {
  TMapDocument& d = *document;
  d.PlaceObject(TSymmetry::Off, {3, 3}, "baum.3ds");
  const TMap before = map;
  const TMapDocument::THistoryMark mark = d.Mark();
  d.PaintLine(TSymmetry::Off, {1, 1}, {1, 1}, 1, {"sand", fieldtype::kBlock}, d.BeginStroke());
  d.PlaceStartPoint(TSymmetry::Off, {1, 1}, 2);
  d.TakeBack(mark);
  EXPECT_EQ(map, before);
  EXPECT_EQ(d.StepCount(), 1);
  EXPECT_FALSE(d.CanRedo());

  // After an undo the mark is stale: nothing is taken back.
  const TMapDocument::THistoryMark stale = d.Mark();
  d.PlaceStartPoint(TSymmetry::Off, {1, 1}, 2);
  d.Undo();
  d.Redo();
  d.TakeBack(stale);
  EXPECT_EQ(FieldAt(map, 1, 1).Special, 2);
  EXPECT_EQ(d.StepCount(), 2);
}

TEST_F(MapDocumentTest, WhatAnEditDidBeforeItFailedIsAStepAndBadCellsChangeNothing) {
  TMapDocument& d = *document;
  const TMap before = map;
  EXPECT_THROW(d.Edit([](TMapEdit& edit) {
    edit.Cell(2, 2).Texture = "gras";
    edit.Cell(3, 2).Texture = "gras";
    throw std::runtime_error("midway");
  }),
               std::runtime_error);
  ASSERT_EQ(d.StepCount(), 1);
  EXPECT_EQ(map.Fields[3][2].Texture, "gras");
  d.Undo();
  EXPECT_EQ(map, before);

  for (const auto& edit :
       std::vector<std::function<void()>>{[&] {
                                            d.BucketFill(TSymmetry::Off, {9, 0}, {"gras", 0});
                                          },
                                          [&] {
                                            d.PlaceObject(TSymmetry::FourWay, {0, -1}, "baum.3ds");
                                          },
                                          [&] {
                                            d.PlaceStartPoint(TSymmetry::Off, {-3, 2}, 1);
                                          },
                                          [&] { d.SetMapSize(-1); }}) {
    EXPECT_THROW(edit(), platform::ERangeError);
  }
  // What reaches past the edge keeps to the map: all of it beside the map changes nothing.
  d.PaintLine(TSymmetry::Off, {9, 0}, {12, 3}, 1, {"gras", 0}, d.BeginStroke());
  d.DeleteObjects(TSymmetry::Off, {20, 20, 22, 22});
  EXPECT_EQ(map, before);
  EXPECT_FALSE(d.CanUndo());
  EXPECT_TRUE(d.CanRedo());
}

TEST_F(MapDocumentTest, EachPlayerKeepsOneStartPoint) {
  TMapDocument& d = *document;
  d.PlaceStartPoint(TSymmetry::Off, {2, 2}, 1);
  d.PlaceStartPoint(TSymmetry::Off, {3, 3}, 1);
  EXPECT_EQ(map.Fields[2][2].Special, 0);
  EXPECT_EQ(map.Fields[3][3].Special, 1);
  // Player 2 takes player 1's cell: player 1 is left without a start point.
  d.PlaceStartPoint(TSymmetry::Off, {3, 3}, 2);
  d.PlaceStartPoint(TSymmetry::Off, {5, 6}, 3);
  int count[5] = {};
  for (const auto& column : map.Fields) {
    for (const TFieldType& field : column) {
      ++count[field.Special];
    }
  }
  EXPECT_EQ(count[1], 0);
  EXPECT_EQ(count[2], 1);
  EXPECT_EQ(count[3], 1);
  EXPECT_EQ(map.Fields[3][3].Special, 2);
  // Outside the map nothing changes, the player's old start point included.
  const TMap before = map;
  EXPECT_THROW(d.PlaceStartPoint(TSymmetry::Off, {3, 9}, 2), platform::ERangeError);
  EXPECT_EQ(map, before);
}

TEST_F(MapDocumentTest, StrokesAreStepsOfTheirOwn) {
  TMapDocument& d = *document;
  for (int row = 1; row <= 3; ++row) {
    const std::uint64_t stroke = d.BeginStroke();
    for (int x = 1; x <= 6; ++x) {
      d.PaintLine(TSymmetry::Off, {x, row}, {x, row}, 1, {"gras", fieldtype::kFloor}, stroke);
    }
  }
  EXPECT_EQ(d.StepCount(), 3);
  // Another kind of step between two parts of one stroke ends it.
  const std::uint64_t stroke = d.BeginStroke();
  d.PaintLine(TSymmetry::Off, {1, 5}, {1, 5}, 1, {"sand", fieldtype::kFloor}, stroke);
  d.PlaceObject(TSymmetry::Off, {2, 5}, "baum.3ds");
  d.PaintLine(TSymmetry::Off, {3, 5}, {3, 5}, 1, {"sand", fieldtype::kFloor}, stroke);
  EXPECT_EQ(d.StepCount(), 6);
}

TEST_F(MapDocumentTest, ModifiedAndFileNameFollowSaveOpenNewAndTheHistory) {
  TMapDocument& d = *document;
  std::vector<bool> modified;
  std::vector<QString> names;
  QObject::connect(&d, &TMapDocument::ModifiedChanged, [&](bool m) { modified.push_back(m); });
  QObject::connect(&d, &TMapDocument::FileNameChanged,
                   [&](const QString& n) { names.push_back(n); });
  EXPECT_FALSE(d.Modified());

  d.SetEffect(TMapEffect::Snow, true);
  EXPECT_TRUE(d.Modified());
  const QString first = Q(MapFile("erste.vmp"));
  d.SaveAs(first);
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(d.FileName(), first);
  EXPECT_EQ(fileName, first);
  EXPECT_EQ(testsupport::ReadFileBytes(first.toStdString()), MapFileBytes(map));
  // Undone to before the save is modified; made again, it is the saved map.
  d.Undo();
  EXPECT_TRUE(d.Modified());
  d.Redo();
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ((std::vector<bool>{true, false, true, false}), modified);

  // Save writes the map's file; writing elsewhere without naming it keeps the name.
  d.SetAuthor("Anna");
  d.Save();
  EXPECT_FALSE(d.Modified());
  TMap reread;
  LoadMap(reread, first.toStdString());
  EXPECT_EQ(reread.Author, "Anna");
  d.SetAuthor("Anna B");
  d.SaveTo(Q(MapFile("kopie.vmp")));
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(d.FileName(), first);

  // New loses the name and counts as unmodified, but its step can be undone.
  d.New("gras");
  EXPECT_FALSE(d.Modified());
  EXPECT_TRUE(d.FileName().isEmpty());
  d.Undo();
  EXPECT_EQ(map.Author, "Anna B");
  EXPECT_EQ(map.Fields[4][4].Texture, "boden");

  // Open starts a history of its own; a file that cannot be read changes nothing.
  std::vector<QString> opened;
  QObject::connect(&d, &TMapDocument::MapOpened, [&](const QString& n) { opened.push_back(n); });
  d.Open(first);
  EXPECT_EQ(map.Author, "Anna");
  EXPECT_EQ(d.StepCount(), 0);
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(opened, std::vector<QString>{first});
  EXPECT_TRUE(changes.back().Size && changes.back().Properties);
  d.PaintLine(TSymmetry::Off, {1, 1}, {1, 1}, 1, {"gras", 0}, d.BeginStroke());
  const TMap edited = map;
  testsupport::WriteFileBytes(MapFile("kaputt.vmp"), "1.4\r\nx\r\n");
  EXPECT_THROW(d.Open(Q(MapFile("kaputt.vmp"))), platform::Exception);
  EXPECT_THROW(d.Open(Q(MapFile("fehlt.vmp"))), platform::EInOutError);
  EXPECT_EQ(map, edited);
  EXPECT_EQ(d.FileName(), first);
  EXPECT_EQ(d.StepCount(), 1);
  EXPECT_EQ(names, (std::vector<QString>{first, QString(), first}));

  // A failed save keeps the map modified and its name.
  EXPECT_THROW(d.SaveAs(Q(folder.File("fehlt/karte.vmp"))), platform::EInOutError);
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(d.FileName(), first);
}

TEST_F(MapDocumentTest, ScatterWritesTheRulesPlanAndAgainTakesBackOnlyItsOwnLatestStep) {
  TMapDocument& d = *document;
  d.ReplaceMap(StartMap(15));
  d.PlaceStartPoint(TSymmetry::FourWay, {1, 1}, 1);
  TScatterSettings settings;
  settings.Shares.Density = 0.5;
  settings.Shares.Items = 0.5;
  settings.Texture = "kiste";
  settings.Symmetry = TSymmetry::FourWay;
  settings.Seed = 11;
  settings.Area = TScatterArea{2, 2, 6, 6};
  const auto scattered = [&](const TMap& from) {
    TMap expected = from;
    ApplyScatter(expected, PlanScatter(from, settings));
    return expected;
  };
  const TMap start = map;
  const int steps = d.StepCount();
  const TScatterPlan plan = d.Scatter(settings);
  EXPECT_EQ(map, scattered(start));
  EXPECT_EQ(plan.Cells.size(), PlanScatter(start, settings).Cells.size());
  EXPECT_GT(plan.Items, 0);
  EXPECT_EQ(d.StepCount(), steps + 1);

  // Again and again: one step, the result of the last seed on the map before the first.
  for (const std::uint64_t seed : {12u, 13u}) {
    settings.Seed = seed;
    d.ScatterAgain(settings);
    EXPECT_EQ(map, scattered(start));
    EXPECT_EQ(d.StepCount(), steps + 1);
  }
  // Refused settings leave the last result and its step.
  const TMap last = map;
  settings.Shares.Density = 2;
  EXPECT_THROW(d.ScatterAgain(settings), std::invalid_argument);
  EXPECT_EQ(map, last);
  EXPECT_EQ(d.StepCount(), steps + 1);
  settings.Shares.Density = 0.5;

  // Once something else changed the map, again adds a step and keeps that change.
  d.PlaceObject(TSymmetry::Off, {7, 7}, "baum.3ds");
  const TMap withObject = map;
  d.ScatterAgain(settings);
  EXPECT_EQ(map, scattered(withObject));
  EXPECT_EQ(d.StepCount(), steps + 3);
  d.Undo();
  d.Undo();
  EXPECT_EQ(map, last);

  // A scatter that finds no free cell is no step, and again after it takes back nothing.
  settings.Area = TScatterArea{0, 0, 0, 14};
  d.Scatter(settings);
  d.ScatterAgain(settings);
  EXPECT_EQ(map, last);
  EXPECT_EQ(d.StepCount(), steps + 3);
  EXPECT_TRUE(d.CanRedo());
}

TEST_F(MapDocumentTest, ReplacingTheMapLeavesItsFileAndKeepsTheView) {
  TMapDocument& d = *document;
  const QString file = Q(MapFile("alt.vmp"));
  d.SaveAs(file);
  d.SetMirror(true);
  map.WaterPhase = 42.0f;
  const TMap before = map;
  TMap arena = StartMap(11);
  arena.Author = "Generator";
  d.ReplaceMap(arena);
  EXPECT_TRUE(d.FileName().isEmpty());
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(map.Fields, arena.Fields);
  EXPECT_EQ(map.Author, "Generator");
  EXPECT_TRUE(map.Mirror);
  EXPECT_EQ(map.WaterPhase, 42.0f);
  d.Undo();
  EXPECT_EQ(map, before);
  EXPECT_FALSE(d.Modified());
}

TEST_F(MapDocumentTest, TheWeatherIsOfTheSwitchFlippedLast) {
  TMapDocument& d = *document;
  const auto shownKind = [] {
    EXPECT_TRUE(ParticleSystem);
    EXPECT_EQ(ParticleSystem->Particles.size(), 500u);
    return ParticleSystem ? ParticleSystem->Particles.front().ParticleKind : 0;
  };
  d.SetEffect(TMapEffect::Snow, true);
  EXPECT_EQ(shownKind(), particlekind::kSnow);
  d.SetEffect(TMapEffect::Rain, true);
  EXPECT_EQ(shownKind(), particlekind::kRain);
  // Clearing snow leaves rain on, but the particles are snow.
  d.SetEffect(TMapEffect::Snow, false);
  EXPECT_EQ(shownKind(), particlekind::kSnow);
  EXPECT_TRUE(map.Rain);
  d.Undo();
  EXPECT_EQ(shownKind(), particlekind::kSnow);
  d.Undo();
  EXPECT_EQ(shownKind(), particlekind::kRain);
  // The water switches leave the weather alone.
  d.SetEffect(TMapEffect::WaterPlane, true);
  EXPECT_EQ(shownKind(), particlekind::kRain);

  // Opening a map with snow after one with rain: snow is switched on first, rain off after, so
  // the particles are rain, as when the map page's boxes follow the map one after the other.
  d.SetEffect(TMapEffect::Snow, false);
  d.SetEffect(TMapEffect::Rain, true);
  TMap snowy = StartMap(7);
  snowy.Snow = true;
  SaveMap(snowy, MapFile("schnee.vmp"));
  d.Open(Q(MapFile("schnee.vmp")));
  EXPECT_TRUE(map.Snow);
  EXPECT_FALSE(map.Rain);
  EXPECT_EQ(shownKind(), particlekind::kRain);
}

TEST_F(MapDocumentTest, AKilledEditorsEditsComeBack) {
  const QString mapFile = Q(MapFile("karte.vmp"));
  const QString recoveryFile = mapFile + QStringLiteral(".recovery");
  TMap saved;
  TMap edited;
  {
    TMapDocument& first = *document;
    first.SaveAs(mapFile);
    saved = map;
    MakeOlder(mapFile);
    // Nothing is written while the map is as saved.
    first.AutoSave();
    EXPECT_FALSE(QFile::exists(recoveryFile));

    first.SetEffect(TMapEffect::Snow, true);
    first.FillBorder("gras", fieldtype::kBombable);
    first.SetMapSize(11);
    edited = map;
    first.AutoSave();
    ASSERT_TRUE(QFile::exists(recoveryFile));
    EXPECT_EQ(testsupport::ReadFileBytes(mapFile.toStdString()), MapFileBytes(saved))
        << "the user's file was written";
    EXPECT_EQ(testsupport::ReadFileBytes(recoveryFile.toStdString()), MapFileBytes(edited));

    // Written again when it has gone, but not without a reason.
    QFile::remove(recoveryFile);
    first.AutoSave();
    ASSERT_TRUE(QFile::exists(recoveryFile));
    testsupport::WriteFileBytes(recoveryFile.toStdString(), "alt");
    first.AutoSave();
    EXPECT_EQ(testsupport::ReadFileBytes(recoveryFile.toStdString()), "alt");
    first.SetAuthor("Anna");
    first.AutoSave();
    edited = map;
    EXPECT_EQ(testsupport::ReadFileBytes(recoveryFile.toStdString()), MapFileBytes(edited));
    // The document goes without a clean exit, as when the editor is killed.
  }
  TMapDocument& second = Open();
  ASSERT_EQ(second.RecoveryToOffer(QString()), recoveryFile);
  EXPECT_EQ(second.RecoveryToOffer(mapFile), recoveryFile);
  second.Restore(recoveryFile);
  EXPECT_EQ(editortest::Still(map), editortest::Still(edited));
  EXPECT_EQ(second.FileName(), mapFile);
  EXPECT_TRUE(second.Modified());
  EXPECT_TRUE(map.Snow);
  ASSERT_TRUE(ParticleSystem);
  EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, particlekind::kSnow);
  // The restore is a step of its own: undone, the saved map is back.
  second.Undo();
  EXPECT_EQ(editortest::Still(map), editortest::Still(saved));
  EXPECT_FALSE(second.Modified());
  second.Redo();

  // A clean exit, even one that discards the edits, removes the recovery file.
  second.RemoveRecoveryFile();
  EXPECT_FALSE(QFile::exists(recoveryFile));
  EXPECT_TRUE(Open().RecoveryToOffer(QString()).isEmpty());
}

TEST_F(MapDocumentTest, AnUnsavedMapsRecoveryLiesInTheMapsFolder) {
  const QString untitled = Q(MapFile("untitled.recovery"));
  TMapDocument& first = *document;
  first.PlaceObject(TSymmetry::Off, {2, 2}, "baum.3ds");
  first.AutoSave();
  ASSERT_TRUE(QFile::exists(untitled));
  // Undone to the state it started in, there is nothing left to recover.
  first.Undo();
  first.AutoSave();
  EXPECT_FALSE(QFile::exists(untitled));
  first.Redo();
  first.AutoSave();
  ASSERT_TRUE(QFile::exists(untitled));
  const TMap edited = map;

  // Saving under a name moves the recovery beside the new file at the next autosave.
  TMapDocument& second = Open();
  EXPECT_EQ(second.RecoveryToOffer(QString()), untitled);
  // With a map named at start only that map's own recovery counts.
  TMap other = StartMap(5);
  SaveMap(other, MapFile("andere.vmp"));
  EXPECT_TRUE(second.RecoveryToOffer(Q(MapFile("andere.vmp"))).isEmpty());
  second.Restore(untitled);
  EXPECT_EQ(editortest::Still(map), editortest::Still(edited));
  EXPECT_TRUE(second.FileName().isEmpty());
  second.SaveAs(Q(MapFile("benannt.vmp")));
  EXPECT_FALSE(QFile::exists(untitled));

  // A declined offer is deleted, or it would come back at every start.
  second.SetAuthor("Bert");
  second.AutoSave();
  const QString named = Q(MapFile("benannt.vmp.recovery"));
  ASSERT_TRUE(QFile::exists(named));
  TMapDocument::DiscardRecovery(named);
  EXPECT_TRUE(Open().RecoveryToOffer(QString()).isEmpty());
}

// A save killed between naming its new file and renaming it over the map leaves the whole file
// beside the maps; the next start of the editor removes it.
TEST_F(MapDocumentTest, TheStartRemovesWhatASaveKilledHalfWayLeftInTheMapsFolder) {
  const std::string arena = MapFile("arena.vmp");
  SaveMap(map, arena);
  const pid_t child = fork();
  if (child == 0) {
    platform::SetBeforeRenameHook([] { _exit(0); });
    SaveMap(map, arena);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const auto entries = [this] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MapsFolder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(entries().size(), 2u);
  Open();
  EXPECT_EQ(entries(), std::vector<std::string>{"arena.vmp"});
}

TEST_F(MapDocumentTest, AFailingAutosaveIsAnnouncedOnceAndLeavesTheMap) {
  TMapDocument& d = *document;
  std::vector<QString> failures;
  QObject::connect(&d, &TMapDocument::AutoSaveFailed,
                   [&](const QString& file, const QString& reason) {
                     failures.push_back(file);
                     EXPECT_FALSE(reason.isEmpty());
                   });
  // The map's folder goes away after the map was saved there.
  const std::string gone = folder.File("weg");
  std::filesystem::create_directory(gone);
  d.SaveAs(Q(gone + "/karte.vmp"));
  std::filesystem::remove_all(gone);

  d.SetEffect(TMapEffect::Rain, true);
  const TMap edited = map;
  d.AutoSave();
  d.SetEffect(TMapEffect::Snow, true);
  d.AutoSave();
  EXPECT_EQ(failures, std::vector<QString>{Q(gone + "/karte.vmp.recovery")});
  EXPECT_TRUE(d.Modified());
  d.Undo();
  EXPECT_EQ(map, edited);

  // Once an autosave succeeds again, the next failure is announced again.
  std::filesystem::create_directory(gone);
  d.AutoSave();
  EXPECT_TRUE(QFileInfo::exists(Q(gone + "/karte.vmp.recovery")));
  std::filesystem::remove_all(gone);
  d.Redo();
  d.AutoSave();
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(MapDocumentTest, RecentMapsInOrderCappedKeptAndPruned) {
  TMapDocument& d = *document;
  std::vector<QString> files;
  for (int i = 0; i < 10; ++i) {
    TMap saved = StartMap(5 + i);
    files.push_back(Q(MapFile(("m" + std::to_string(i) + ".vmp").c_str())));
    SaveMap(saved, files.back().toStdString());
  }
  int announced = 0;
  QObject::connect(&d, &TMapDocument::RecentMapsChanged, [&] { ++announced; });
  EXPECT_TRUE(d.RecentMaps().isEmpty());
  for (const QString& file : files) {
    d.Open(file);
  }
  EXPECT_EQ(announced, 10);
  ASSERT_EQ(d.RecentMaps().size(), recentmaps::kMaxRecentMaps);
  EXPECT_EQ(d.RecentMaps().front(), files[9]);
  EXPECT_EQ(d.RecentMaps().back(), files[2]);
  // Saving under a new name counts; saving a copy does not.
  d.SaveAs(files[0]);
  d.SaveTo(Q(MapFile("kopie.vmp")));
  EXPECT_EQ(d.RecentMaps().front(), files[0]);
  EXPECT_FALSE(d.RecentMaps().contains(Q(MapFile("kopie.vmp"))));

  // The list is the user's, kept for the next start.
  TMapDocument& next = Open();
  const QStringList kept = next.RecentMaps();
  ASSERT_EQ(kept.size(), recentmaps::kMaxRecentMaps);
  EXPECT_EQ(kept.front(), files[0]);
  EXPECT_FALSE(next.ForgetRecentMapIfGone(files[5]));
  std::filesystem::remove(files[5].toStdString());
  EXPECT_TRUE(next.ForgetRecentMapIfGone(files[5]));
  EXPECT_EQ(next.RecentMaps().size(), recentmaps::kMaxRecentMaps - 1);
  EXPECT_FALSE(next.RecentMaps().contains(files[5]));
  EXPECT_EQ(Open().RecentMaps().size(), recentmaps::kMaxRecentMaps - 1);
}
