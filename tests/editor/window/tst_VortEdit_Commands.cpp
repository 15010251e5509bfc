// The editing tools, map commands, language switch, manual and about box, driven through the real
// window: its controls, menu items and keys, with dialogs and boxes answered by the test.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/window/VortEdit_About.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Directory.h"
#include "platform/Shell.h"
#include "render/FusewickFX.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

using Access = TVortEditorTestAccess;
using editortest::DialogAnswers;
using editortest::Still;
using namespace Qt::StringLiterals;

namespace {

class ShellRecorder {
 public:
  ShellRecorder() {
    mPrevious = platform::SetShellOpenHandler([this](const QUrl& url) {
      mOpened.push_back(url);
      return true;
    });
  }
  ~ShellRecorder() { platform::SetShellOpenHandler(std::move(mPrevious)); }
  ShellRecorder(const ShellRecorder&) = delete;
  ShellRecorder& operator=(const ShellRecorder&) = delete;
  const std::vector<QUrl>& Opened() const { return mOpened; }

 private:
  std::vector<QUrl> mOpened;
  platform::ShellOpenHandler mPrevious;
};

const QString kNoStartPoints =
    QStringLiteral("No startpoints set!Map may cause an error when using in the game!");

class VortEditCommands : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TVortEditor& e = editor();
    e.SetLanguage(QStringLiteral("GER"));
    for (QCheckBox* box :
         {e.WaterPlaneCheckBox, e.SnowCheckBox, e.RainCheckBox, e.UnderWaterCheckBox}) {
      box->setChecked(false);
    }
    Map = TMap();
    SetMapSize(Map, 21);
    FillPlayfield(Map, e.TextureCaption(0), 0);
    FillBorder(Map, e.TextureCaption(1), 1);
    Map.Background = e.TextureCaption(0);
    ParticleSystem.reset();
    CurrentMapFile.clear();
    SetDialogFileName(*e.MapSaveDialog, QString());
    e.MapSizeEdit->setText(QStringLiteral("21"));
  }

  static TFieldType& Cell(int x, int z) { return FieldAt(Map, x, z); }

  static void SetStartPointAt(int x, int z, QAction* player) {
    PointAt(x, z);
    player->trigger();
  }
};

TEST_F(VortEditCommands, StartPointsAreUniquePerPlayer) {
  TVortEditor& e = editor();
  SetStartPointAt(3, 3, e.Spieler11);
  SetStartPointAt(5, 5, e.Spieler11);
  EXPECT_EQ(Cell(3, 3).Special, 0);
  EXPECT_EQ(Cell(5, 5).Special, 1);
  // Player 2 on player 1's cell: player 1 has none left.
  SetStartPointAt(5, 5, e.Spieler21);
  EXPECT_EQ(Cell(5, 5).Special, 2);
  SetStartPointAt(7, 2, e.Spieler31);
  SetStartPointAt(2, 7, e.Spieler41);
  int counts[5] = {};
  for (const auto& column : Map.Fields) {
    for (const TFieldType& field : column) {
      ++counts[field.Special];
    }
  }
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[4], 1);

  // Without a cell under the pointer nothing is set; the edit step is disarmed all the same.
  const TMap before = Map;
  QTest::mouseMove(view(), QPoint(3, view()->height() / 2));
  ASSERT_TRUE(editortest::WaitFrames(e, 1));
  ASSERT_EQ(SelectedField, nullptr);
  PaintActive = true;
  e.Spieler11->trigger();
  EXPECT_FALSE(PaintActive);
  EXPECT_EQ(Still(Map), Still(before));
}

TEST_F(VortEditCommands, DeleteKeyRemovesOnlyTheObject) {
  Cell(4, 6) = {"stein", "baum.3ds", 0, 0, 0, fieldtype::kBombable, 3};
  const TMap before = Map;
  PointAt(4, 6);
  QTest::keyClick(editor().windowHandle(), Qt::Key_Delete);
  EXPECT_EQ(Cell(4, 6), (TFieldType{"stein", "", 0, 0, 0, fieldtype::kBombable, 3}));
  // Again, on the cell now without an object: nothing changes.
  const TMap afterFirst = Map;
  QTest::keyClick(editor().windowHandle(), Qt::Key_Delete);
  EXPECT_EQ(Still(Map), Still(afterFirst));
  Map.Fields[4][6].Object = "baum.3ds";
  EXPECT_EQ(Still(Map), Still(before));
}

TEST_F(VortEditCommands, MapSizeResizesOrReportsAndKeepsTheMap) {
  TVortEditor& e = editor();
  const TMap start = Map;
  const std::string inner = start.Fields[1][1].Texture;
  e.MapSizeEdit->setText(QStringLiteral("25"));
  e.Button4->click();
  ASSERT_EQ(Map.Fields.size(), 25u);
  for (int x = 0; x < 25; ++x) {
    for (int z = 0; z < 25; ++z) {
      if (x < 21 && z < 21) {
        ASSERT_EQ(Cell(x, z),
                  start.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)]);
      } else {
        ASSERT_EQ(Cell(x, z), (TFieldType{inner, "", 0, 0, 0, fieldtype::kFloor, 0}));
      }
    }
  }
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  Map = start;
  e.MapSizeEdit->setText(QStringLiteral("15"));
  e.Button4->click();
  ASSERT_EQ(Map.Fields.size(), 15u);
  for (int x = 0; x < 15; ++x) {
    for (int z = 0; z < 15; ++z) {
      ASSERT_EQ(Cell(x, z).FieldType == fieldtype::kBlock, x == 0 || z == 0);
    }
  }
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  const struct {
    const char* text;
    const char* message;
  } bad[] = {{"abc", "'abc' ist kein gültiger Integerwert"},
             {"", "'' ist kein gültiger Integerwert"},
             {"2 1", "'2 1' ist kein gültiger Integerwert"},
             {"-1", "Fehler bei Bereichsprüfung"}};
  for (const auto& c : bad) {
    Map = start;
    testsupport::MessageRecorder messages;
    e.MapSizeEdit->setText(QString::fromUtf8(c.text));
    e.Button4->click();
    ASSERT_EQ(messages.Shown().size(), 1u) << c.text;
    EXPECT_EQ(messages.Shown()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(Still(Map), Still(start)) << c.text;
  }
}

TEST_F(VortEditCommands, WeatherBoxesShareOneParticleSystem) {
  TVortEditor& e = editor();
  const struct {
    QCheckBox* box;
    bool checked;
    bool snow;
    bool rain;
    std::uint16_t kind;
  } steps[] = {
      {e.SnowCheckBox, true, true, false, particlekind::kSnow},
      {e.RainCheckBox, true, true, true, particlekind::kRain},
      // Clearing snow leaves rain on but the particles are snow.
      {e.SnowCheckBox, false, false, true, particlekind::kSnow},
      {e.RainCheckBox, false, false, false, particlekind::kRain},
  };
  for (const auto& step : steps) {
    step.box->click();
    ASSERT_EQ(step.box->isChecked(), step.checked);
    EXPECT_EQ(Map.Snow, step.snow);
    EXPECT_EQ(Map.Rain, step.rain);
    ASSERT_TRUE(ParticleSystem);
    ASSERT_EQ(ParticleSystem->Particles.size(), 500u);
    EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, step.kind);
    EXPECT_EQ(ParticleSystem->TextureName,
              step.kind == particlekind::kSnow ? "snow.tga" : "rain.tga");
    ASSERT_TRUE(editortest::WaitFrames(e, 1));
  }
  e.WaterPlaneCheckBox->click();
  e.UnderWaterCheckBox->click();
  EXPECT_TRUE(Map.WaterPlane);
  EXPECT_TRUE(Map.UnderWater);
  e.MapAuthor->setText(QStringLiteral("Jörg"));
  EXPECT_EQ(Map.Author, "J\xF6rg");
}

TEST_F(VortEditCommands, TexturePopUpFillsWithTheSelectedTextureAndType) {
  TVortEditor& e = editor();
  const int row = e.TextureListView->count() - 1;
  e.TextureListView->setCurrentRow(row);
  const std::string texture = e.TextureCaption(row);
  e.FieldTypeButtons->button(3)->setChecked(true);
  e.RandmitTexturfllen1->trigger();
  EXPECT_EQ(Cell(0, 5), (TFieldType{texture, "", 0, 0, 0, fieldtype::kWater, 0}));
  e.FieldTypeButtons->button(2)->setChecked(true);
  e.SpielfeldmitTexturfllen1->trigger();
  EXPECT_EQ(Cell(5, 5), (TFieldType{texture, "", 0, 0, 0, fieldtype::kBombable, 0}));
  e.AlsHintergrundfestlegen1->trigger();
  EXPECT_EQ(Map.Background, texture);

  // Without a selected texture the pop-up does nothing, and neither does New.
  e.TextureListView->clearSelection();
  ASSERT_TRUE(e.SelectedTexture().empty());
  const TMap before = Map;
  testsupport::MessageRecorder messages;
  for (QAction* item :
       {e.RandmitTexturfllen1, e.SpielfeldmitTexturfllen1, e.AlsHintergrundfestlegen1, e.Neu1}) {
    item->trigger();
  }
  EXPECT_EQ(Still(Map), Still(before));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(VortEditCommands, ButtonsSwitchModeObjectsAndList) {
  TVortEditor& e = editor();
  e.Button1->click();
  EXPECT_TRUE(Access::ObjectMode(e));
  e.Button1->click();
  EXPECT_FALSE(Access::ObjectMode(e));
  EXPECT_EQ(e.Button1->text(), QStringLiteral("Objekt platzieren"));

  e.SetLanguage(QStringLiteral("ENG"));
  ShowObjects = true;
  e.Button2->click();
  EXPECT_FALSE(ShowObjects);
  EXPECT_EQ(e.Button2->text(), QStringLiteral("Hide objects"));
  e.Button2->click();
  EXPECT_TRUE(ShowObjects);

  const int objects = e.ObjectList->count();
  e.Button3->click();
  EXPECT_EQ(e.ObjectList->count(), objects);
}

TEST_F(VortEditCommands, NewAsksAndKeepsSizeBackgroundAndEffects) {
  TVortEditor& e = editor();
  e.MapSizeEdit->setText(QStringLiteral("13"));
  e.Button4->click();
  Cell(3, 3).Object = "baum.3ds";
  Cell(4, 4).Special = 2;
  e.SnowCheckBox->click();
  Map.Background = e.TextureCaption(1);
  CurrentMapFile = QStringLiteral("/somewhere/karte.vmp");
  const TMap before = Map;

  testsupport::MessageRecorder messages;
  messages.QueueAnswer(platform::MessageResult::No);
  e.Neu1->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Aktuelle Karte verwerfene?"));
  EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(Still(Map), Still(before));
  EXPECT_FALSE(CurrentMapFile.isEmpty());

  e.TextureListView->setCurrentRow(1);
  const std::string texture = e.TextureCaption(1);
  messages.QueueAnswer(platform::MessageResult::Yes);
  e.Neu1->trigger();
  ASSERT_EQ(Map.Fields.size(), 13u);
  for (int x = 0; x < 13; ++x) {
    for (int z = 0; z < 13; ++z) {
      const bool edge = x == 0 || z == 0 || x == 12 || z == 12;
      ASSERT_EQ(Cell(x, z), (TFieldType{texture, "", 0, 0, 0,
                                        edge ? fieldtype::kBlock : fieldtype::kFloor, 0}));
    }
  }
  EXPECT_EQ(Map.Background, before.Background);
  EXPECT_TRUE(Map.Snow);
  EXPECT_TRUE(e.SnowCheckBox->isChecked());
  EXPECT_TRUE(CurrentMapFile.isEmpty());
}

TEST_F(VortEditCommands, SaveAsksUntilSaveAsOrOpenNamesTheFile) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  const QString mapsFolder =
      QDir(QString::fromStdString(platform::JoinPath(e.ProgramFolder(), "maps"))).absolutePath();
  Cell(2, 2).Special = 1;

  // Without a current file every Save asks, in the maps folder.
  dialogs.Choose(folder.File("eins.vmp"));
  e.Speichern1->trigger();
  dialogs.Cancel();
  e.Speichern1->trigger();
  ASSERT_EQ(dialogs.Dialogs().size(), 2u);
  for (const auto& shown : dialogs.Dialogs()) {
    EXPECT_EQ(shown.title, QStringLiteral("Karte sichern"));
    EXPECT_EQ(shown.folder, mapsFolder);
  }
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("eins.vmp")), MapFileBytes(Map));
  EXPECT_TRUE(CurrentMapFile.isEmpty());
  EXPECT_TRUE(messages.Shown().empty());

  // Save as names the file; Save then writes there without asking.
  dialogs.Choose(folder.File("zwei.vmp"));
  e.Speichernunter1->trigger();
  EXPECT_EQ(CurrentMapFile, QString::fromStdString(folder.File("zwei.vmp")));
  Cell(6, 6).Object = "baum.3ds";
  e.Speichern1->trigger();
  EXPECT_EQ(dialogs.Dialogs().size(), 3u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("zwei.vmp")), MapFileBytes(Map));

  // Open names the file too: a change saved goes back into the opened file.
  testsupport::WriteFileBytes(folder.File("drei.vmp"), MapFileBytes(Map));
  dialogs.Choose(folder.File("drei.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(dialogs.Dialogs().back().title, QStringLiteral("Karte laden"));
  EXPECT_EQ(dialogs.Dialogs().back().folder, mapsFolder);
  Cell(7, 7).Object = "fass.3ds";
  e.Speichern1->trigger();
  EXPECT_EQ(dialogs.Dialogs().size(), 4u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("drei.vmp")), MapFileBytes(Map));

  // New makes Save ask again.
  messages.QueueAnswer(platform::MessageResult::Yes);
  e.Neu1->trigger();
  Cell(2, 2).Special = 1;
  dialogs.Cancel();
  e.Speichern1->trigger();
  EXPECT_EQ(dialogs.Dialogs().size(), 5u);
}

TEST_F(VortEditCommands, StartPointWarningComesFirstAndNeverStopsTheSave) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  // Warned before the dialog, also when it is then cancelled.
  dialogs.Cancel();
  e.Speichern1->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, kNoStartPoints);
  EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);

  dialogs.Choose(folder.File("ohne.vmp"));
  e.Speichernunter1->trigger();
  EXPECT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("ohne.vmp")), MapFileBytes(Map));

  // One start point of player 3 alone passes.
  messages.Clear();
  Cell(9, 9).Special = 3;
  e.Speichern1->trigger();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("ohne.vmp")), MapFileBytes(Map));
}

TEST_F(VortEditCommands, AFailedSaveIsReportedAndNamesNoFile) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  Cell(2, 2).Special = 1;
  const std::string missing = folder.File("fehlt/karte.vmp");
  dialogs.Choose(missing);
  e.Speichernunter1->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_FALSE(messages.Shown()[0].text.isEmpty());
  EXPECT_TRUE(CurrentMapFile.isEmpty());
  EXPECT_FALSE(platform::FileExists(missing));

  // Saving over a named file that cannot be written keeps the file that is there.
  const std::string file = folder.File("alt.vmp");
  dialogs.Choose(file);
  e.Speichernunter1->trigger();
  const std::string old = testsupport::ReadFileBytes(file);
  // A grid that is not square cannot be written.
  Map.Fields[3].pop_back();
  messages.Clear();
  e.Speichern1->trigger();
  Map.Fields[3].emplace_back();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(testsupport::ReadFileBytes(file), old);
}

TEST_F(VortEditCommands, OpenResetsTheCameraAndSetsTheBoxesFromTheMap) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  DialogAnswers dialogs;
  TMap saved = Map;
  SetMapSize(saved, 17);
  FillBorder(saved, e.TextureCaption(1), 1);
  FillPlayfield(saved, e.TextureCaption(0), 0);
  saved.WaterPlane = true;
  saved.Rain = true;
  saved.UnderWater = true;
  saved.Author = "Karl";
  SaveMap(saved, folder.File("regen.vmp"));

  Access::CameraDistance(e) = 65;
  Access::ScrollX(e) = 3.5f;
  Access::ScrollZ(e) = -2.0f;
  CameraTilt = 60;
  dialogs.Choose(folder.File("regen.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(Access::CameraDistance(e), 10);
  EXPECT_EQ(Access::ScrollX(e), 0.0f);
  EXPECT_EQ(Access::ScrollZ(e), 0.0f);
  EXPECT_EQ(CameraTilt, 60);
  EXPECT_EQ(e.MapSizeEdit->text(), QStringLiteral("17"));
  EXPECT_TRUE(e.WaterPlaneCheckBox->isChecked());
  EXPECT_FALSE(e.SnowCheckBox->isChecked());
  EXPECT_TRUE(e.RainCheckBox->isChecked());
  EXPECT_TRUE(e.UnderWaterCheckBox->isChecked());
  EXPECT_EQ(e.MapAuthor->text(), QStringLiteral("Karl"));
  EXPECT_EQ(CurrentMapFile, QString::fromStdString(folder.File("regen.vmp")));
  ASSERT_TRUE(ParticleSystem);
  EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, particlekind::kRain);
  EXPECT_EQ(Still(Map), Still(saved));
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  // Snow in the next map: the rain box is cleared after the snow box is set, so its handler runs
  // last and the particles are rain, as in the window the map was made in.
  saved.Rain = false;
  saved.Snow = true;
  SaveMap(saved, folder.File("schnee.vmp"));
  dialogs.Choose(folder.File("schnee.vmp"));
  e.ffnen1->trigger();
  EXPECT_TRUE(Map.Snow);
  EXPECT_FALSE(Map.Rain);
  EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, particlekind::kRain);

  // A file that cannot be read: the error is shown, the map and the window stay.
  testsupport::WriteFileBytes(folder.File("kaputt.vmp"), "1.4\r\nx\r\n");
  const TMap before = Map;
  Access::CameraDistance(e) = 45;
  testsupport::MessageRecorder messages;
  dialogs.Choose(folder.File("kaputt.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(Still(Map), Still(before));
  EXPECT_EQ(Access::CameraDistance(e), 45);
  EXPECT_EQ(CurrentMapFile, QString::fromStdString(folder.File("schnee.vmp")));

  // A cancelled dialog changes nothing.
  dialogs.Cancel();
  e.ffnen1->trigger();
  EXPECT_EQ(Still(Map), Still(before));
}

// What a control shows, read back from the control itself.
using ShownText = std::function<QString()>;

ShownText TextOf(const QAction* item) {
  return [item] { return item->text(); };
}
ShownText TextOf(const QAbstractButton* button) {
  return [button] { return button->text(); };
}
ShownText TextOf(const QGroupBox* box) {
  return [box] { return box->title(); };
}
ShownText TextOf(const QLabel* label) {
  return [label] { return label->text(); };
}
ShownText TabTextOf(const QTabWidget* tabs, int index) {
  return [tabs, index] { return tabs->tabText(index); };
}

// The texts of every menu item reachable from `items`, but the recent maps' entries and the
// menu `skipped` with all it holds.
void CollectMenuTexts(const QList<QAction*>& items, const QMenu* recentMaps, const QMenu* skipped,
                      QStringList& texts) {
  for (const QAction* item : items) {
    if (item->isSeparator() || (skipped != nullptr && item->menu() == skipped)) {
      continue;
    }
    texts << item->text();
    if (item->menu() != nullptr && item->menu() != recentMaps) {
      CollectMenuTexts(item->menu()->actions(), recentMaps, skipped, texts);
    }
  }
}

TEST_F(VortEditCommands, LanguageSwitchesEveryTextBothWaysAndChoosesTheManual) {
  TVortEditor& e = editor();
  ShellRecorder shell;
  e.FieldTypeButtons->button(3)->setChecked(true);
  const struct {
    ShownText shown;
    const char* german;
    const char* english;
  } rows[] = {
      {TextOf(e.Karte1->menuAction()), "Karte", "Map"},
      {TextOf(e.Neu1), "Neu", "New"},
      {TextOf(e.ffnen1), "Öffnen", "Open"},
      {TextOf(e.Speichern1), "Speichern", "Save"},
      {TextOf(e.Speichernunter1), "Speichern unter", "Save as"},
      {TextOf(e.Programmbeenden1), "Programm beenden", "Quit program"},
      {TextOf(e.Sprache1->menuAction()), "Sprache", "Language"},
      {TextOf(e.Hilfe1->menuAction()), "Hilfe", "Help"},
      {TextOf(e.Anleitung1), "Anleitung", "Manual"},
      {TextOf(e.Info1), "Info...", "Info..."},
      {TabTextOf(e.PageControl1, 0), "Objekte", "Objects"},
      {TabTextOf(e.PageControl1, 1), "Karte", "Map"},
      {TextOf(e.ObjectGroupBox), "Auswahl", "Selection"},
      {TextOf(e.Button1), "Objekt platzieren", "Place object"},
      {TextOf(e.Button2), "Objekte ausblenden", "Hide objects"},
      {TextOf(e.Button3), "Liste aktualisieren", "Update list"},
      {TextOf(e.FieldTypeRadio), "Feldtyp", "Fieldtype"},
      {TextOf(e.FieldTypeButtons->button(0)), "Boden", "Floor"},
      {TextOf(e.FieldTypeButtons->button(1)), "Block", "Block"},
      {TextOf(e.FieldTypeButtons->button(2)), "Sprengbar", "Explodable"},
      {TextOf(e.FieldTypeButtons->button(3)), "Wasserfläche", "Waterplane"},
      {TextOf(e.FieldTypeButtons->button(4)), "Leer", "Empty"},
      {TextOf(e.MapPropertyBox), "Eigenschaften", "Properties"},
      {TextOf(e.Button4), "Anwenden", "Apply"},
      {TextOf(e.Label1), "Größe :", "Size :"},
      {TextOf(e.Label2), "Autor :", "Author :"},
      {TextOf(e.EffectBox), "Effekte", "Effects"},
      {TextOf(e.WaterPlaneCheckBox), "Wasser", "Water"},
      {TextOf(e.RainCheckBox), "Regen", "Rain"},
      {TextOf(e.SnowCheckBox), "Schnee", "Snow"},
      {TextOf(e.UnderWaterCheckBox), "Unterwasser", "Underwater"},
      {TextOf(e.RandmitTexturfllen1), "&Rand mit Textur füllen", "&Fill border with texture"},
      {TextOf(e.SpielfeldmitTexturfllen1), "&Spielfeld mit Textur füllen",
       "Fill &playground with texture"},
      {TextOf(e.AlsHintergrundfestlegen1), "&Als Hintergrund festlegen", "&Set as background"},
      {TextOf(e.UndoAction), "Rückgängig", "Undo"},
      {TextOf(e.RedoAction), "Wiederherstellen", "Redo"},
      {TextOf(e.RecentMapsMenu->menuAction()), "Zuletzt geöffnet", "Recent maps"},
      {TextOf(e.FindPanel<TMapCheckPanel>()->CheckAction()), "Karte &prüfen", "&Check map"},
  };
  // The language items keep their texts in both languages.
  const QStringList untranslated{u"&Deutsch"_s, u"&English"_s};

  const struct {
    QAction* item;
    bool german;
    const char* manual;
  } steps[] = {{e.English1, false, "editor_english.html"},
               {e.Deutsch1, true, "editor_deutsch.html"},
               {e.English1, false, "editor_english.html"}};
  const QMenu* toolsMenu = e.ToolBar().Menu;
  QStringList toolTexts[2];  // German, English
  for (const auto& step : steps) {
    step.item->trigger();
    QStringList expected = untranslated;
    for (const auto& row : rows) {
      const QString text = QString::fromUtf8(step.german ? row.german : row.english);
      EXPECT_EQ(row.shown().toStdString(), text.toStdString()) << row.german;
      expected << text;
    }
    // An item a row misses keeps the other language's text and is found here. The tools menu
    // composes its texts itself; each of them must change with the language.
    QStringList menuTexts;
    CollectMenuTexts(e.menuBar()->actions(), e.RecentMapsMenu, toolsMenu, menuTexts);
    CollectMenuTexts(e.TexturePopUp->actions(), e.RecentMapsMenu, toolsMenu, menuTexts);
    for (const QString& text : menuTexts) {
      EXPECT_TRUE(expected.contains(text)) << text.toStdString();
    }
    toolTexts[step.german ? 0 : 1].clear();
    CollectMenuTexts({toolsMenu->menuAction()}, nullptr, nullptr, toolTexts[step.german ? 0 : 1]);
    EXPECT_EQ(e.SelectedFieldType(), 3);
    e.Anleitung1->trigger();
    ASSERT_FALSE(shell.Opened().empty());
    EXPECT_EQ(shell.Opened().back(), platform::ShellTargetUrl(QString::fromUtf8(step.manual)));
  }
  ASSERT_FALSE(toolTexts[0].isEmpty());
  ASSERT_EQ(toolTexts[0].size(), toolTexts[1].size());
  for (qsizetype i = 0; i < toolTexts[0].size(); ++i) {
    EXPECT_NE(toolTexts[0][i], toolTexts[1][i]) << toolTexts[0][i].toStdString();
  }
  // Untouched by the switch.
  EXPECT_EQ(e.Spieler11->text(), QStringLiteral("Spieler 1"));

  // Any other name is only stored: the texts stay, and no manual opens.
  e.SetLanguage(QStringLiteral("eng"));
  for (const auto& row : rows) {
    EXPECT_EQ(row.shown().toStdString(), row.english) << row.german;
  }
  const std::size_t opened = shell.Opened().size();
  e.Anleitung1->trigger();
  EXPECT_EQ(shell.Opened().size(), opened);
}

TEST_F(VortEditCommands, SizeBoxShowsTheLargestSizeWhole) {
  QLineEdit* box = editor().MapSizeEdit;
  box->setText(QString::number(kMaxMapSize));
  // Painting scrolls a text that does not fit so that the cursor at its end shows.
  box->grab();
  EXPECT_EQ(box->cursorPositionAt(QPoint(0, box->height() / 2)), 0);
  EXPECT_LT(box->geometry().right(), editor().Button4->x());
}

TEST(VortEditAboutBox, ExtensionWordsOneLineEach) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"GL_A GL_B ", {u"GL_A"_s, u"GL_B"_s}},
      {"GL_A GL_B", {u"GL_A"_s, u"GL_B"_s}},
      {"GL_A  GL_B", {u"GL_A"_s, QString(), u"GL_B"_s}},
      {"", {}},
      {" ", {QString()}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionLines(c.text), c.lines) << c.text;
  }
}

TEST_F(VortEditCommands, AboutBoxListsTheExtensionsOnceEachTime) {
  TVortEditor& e = editor();
  VortEditAbout = new TVortEditAbout(&e);
  render::ActivateGLContext(*ViewDC, *ViewRC);
  const QStringList expected =
      ExtensionLines(reinterpret_cast<const char*>(GL().glGetString(GL_EXTENSIONS)));
  render::DeactivateGLContext();
  ASSERT_FALSE(expected.isEmpty());
  for (int round = 0; round < 2; ++round) {
    bool wasVisible = false;
    QTimer::singleShot(50, VortEditAbout, [&wasVisible] {
      wasVisible = VortEditAbout->isVisible();
      VortEditAbout->Button1->click();
    });
    e.Info1->trigger();
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(VortEditAbout->isVisible());
    ASSERT_EQ(VortEditAbout->GLExtBox->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(VortEditAbout->GLExtBox->item(i)->text(), expected[i]);
    }
  }
  EXPECT_EQ(VortEditAbout->windowTitle(), QStringLiteral("Über VortEdit"));
  EXPECT_EQ(VortEditAbout->Button1->text(), QStringLiteral("Schliessen"));
  // The web address stands whole beside the credit line and opens as one.
  EXPECT_LT(VortEditAbout->Label1->geometry().right(), VortEditAbout->Label2->x());
  EXPECT_LE(VortEditAbout->Label2->geometry().right(), VortEditAbout->width());
  ShellRecorder shell;
  QTest::mouseClick(VortEditAbout->Label2, Qt::LeftButton);
  ASSERT_EQ(shell.Opened().size(), 1u);
  EXPECT_EQ(shell.Opened()[0], QUrl(u"https://"_s + VortEditAbout->Label2->text()));
  delete VortEditAbout;
  EXPECT_EQ(VortEditAbout, nullptr);
}

}  // namespace
