// The "Karte" menu driven through the real window: New, Open, Save and Save as, with dialogs and
// boxes answered by the test.

#include "tests/editor/window/CommandsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Directory.h"
#include "render/FusewickFX.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

using Access = TVortEditorTestAccess;
using editortest::DialogAnswers;
using editortest::Still;

namespace {

// Triggers the map menu's actions and compares the global map, the current file name, the window's
// boxes and the bytes on disk with what each command should leave. Answers for boxes and file
// dialogs are queued before the action that needs them, because the checks follow directly on the
// trigger. Messages and dialogs pile up in their recorders, so a count that has not grown shows
// that a command did not ask. Where a test counts messages, a start point set in a cell beforehand
// keeps the start point warning out of the count.
class VortEditMapCommands : public editortest::StartMapTest {};

// Compared character for character with the box's text, so any change to the wording has to be
// made here too.
const QString kNoStartPoints =
    QStringLiteral("No startpoints set!Map may cause an error when using in the game!");

TEST_F(VortEditMapCommands, NewAsksAndKeepsSizeBackgroundAndEffects) {
  TVortEditor& e = editor();
  // The size 13 is applied before New runs, so the 13 cells per side found afterwards show that
  // New kept it.
  e.MapSizeEdit->setText(QStringLiteral("13"));
  e.Button4->click();
  Cell(3, 3).Object = "baum.3ds";
  Cell(4, 4).Special = 2;
  e.SnowCheckBox->click();
  Map.Background = e.TextureCaption(1);
  // No such file is opened or written. The name is there to be kept when the question is answered
  // No and cleared when it is answered Yes.
  CurrentMapFile = QStringLiteral("/somewhere/karte.vmp");
  // Copied after all the changes above, so it serves both as the map that No must leave alone and
  // as the source of the background that Yes must keep.
  const TMap before = Map;

  testsupport::MessageRecorder messages;
  messages.QueueAnswer(platform::MessageResult::No);
  e.Neu1->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Aktuelle Karte verwerfene?"));
  EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(Still(Map), Still(before));
  EXPECT_FALSE(CurrentMapFile.isEmpty());

  // New fills the cells with the texture chosen in the palette, so the row is set before the
  // trigger.
  e.TextureListView->setCurrentRow(1);
  const std::string texture = e.TextureCaption(1);
  messages.QueueAnswer(platform::MessageResult::Yes);
  e.Neu1->trigger();
  ASSERT_EQ(Map.Fields.size(), 13u);
  for (int x = 0; x < 13; ++x) {
    for (int z = 0; z < 13; ++z) {
      // With 13 cells per side the indices run from 0 to 12, which makes 48 blocked edge cells
      // around 11 x 11 = 121 floor cells.
      const bool edge = x == 0 || z == 0 || x == 12 || z == 12;
      // The whole cell is compared, so the object at 3, 3 and the special value at 4, 4 must be
      // gone as well.
      ASSERT_EQ(Cell(x, z), (TFieldType{texture, "", 0, 0, 0,
                                        edge ? fieldtype::kBlock : fieldtype::kFloor, 0}));
    }
  }
  EXPECT_EQ(Map.Background, before.Background);
  EXPECT_TRUE(Map.Snow);
  EXPECT_TRUE(e.SnowCheckBox->isChecked());
  EXPECT_TRUE(CurrentMapFile.isEmpty());
}

TEST_F(VortEditMapCommands, SaveAsksUntilSaveAsOrOpenNamesTheFile) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  // Made absolute through QDir, as is the chosen folder, so the comparison does not hang on how
  // the program folder was written.
  const QString mapsFolder =
      QDir(QString::fromStdString(platform::JoinPath(e.ProgramFolder(), "maps"))).absolutePath();
  const QString chosenFolder = QDir(QString::fromStdString(folder.Path())).absolutePath();
  Cell(2, 2).Special = 1;

  // Without a current file every Save asks: first in the maps folder, then in the folder of the
  // file chosen last.
  dialogs.Choose(folder.File("eins.vmp"));
  e.Speichern1->trigger();
  dialogs.Cancel();
  e.Speichern1->trigger();
  ASSERT_EQ(dialogs.Dialogs().size(), 2u);
  for (const auto& shown : dialogs.Dialogs()) {
    EXPECT_EQ(shown.title, QStringLiteral("Karte sichern"));
  }
  EXPECT_EQ(dialogs.Dialogs()[0].folder, mapsFolder);
  EXPECT_EQ(dialogs.Dialogs()[1].folder, chosenFolder);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("eins.vmp")), MapFileBytes(Map));
  // Plain Save wrote the file but did not adopt its name, which is why the second Save had to ask
  // again.
  EXPECT_TRUE(CurrentMapFile.isEmpty());
  EXPECT_TRUE(messages.Shown().empty());

  // Save as names the file; Save then writes there without asking.
  dialogs.Choose(folder.File("zwei.vmp"));
  e.Speichernunter1->trigger();
  EXPECT_EQ(CurrentMapFile, QString::fromStdString(folder.File("zwei.vmp")));
  // Changed after Save as, so the file can match the map only if the following Save really wrote
  // it again.
  Cell(6, 6).Object = "baum.3ds";
  e.Speichern1->trigger();
  EXPECT_EQ(dialogs.Dialogs().size(), 3u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("zwei.vmp")), MapFileBytes(Map));

  // Open names the file too: a change saved goes back into the opened file.
  testsupport::WriteFileBytes(folder.File("drei.vmp"), MapFileBytes(Map));
  dialogs.Choose(folder.File("drei.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(dialogs.Dialogs().back().title, QStringLiteral("Karte laden"));
  EXPECT_EQ(dialogs.Dialogs().back().folder, chosenFolder);
  Cell(7, 7).Object = "fass.3ds";
  e.Speichern1->trigger();
  EXPECT_EQ(dialogs.Dialogs().size(), 4u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("drei.vmp")), MapFileBytes(Map));

  // New makes Save ask again.
  messages.QueueAnswer(platform::MessageResult::Yes);
  e.Neu1->trigger();
  // New has emptied the cells, the start point included, so one is set again to avoid the warning.
  Cell(2, 2).Special = 1;
  dialogs.Cancel();
  e.Speichern1->trigger();
  // The dialog was cancelled but still counts, which proves that Save asked.
  EXPECT_EQ(dialogs.Dialogs().size(), 5u);
}

TEST_F(VortEditMapCommands, StartPointWarningComesFirstAndNeverStopsTheSave) {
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
  // The recorder still holds the first warning, so two means that Save as warned once more, and
  // the file is written all the same.
  EXPECT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("ohne.vmp")), MapFileBytes(Map));

  // One start point of player 3 alone passes.
  messages.Clear();
  Cell(9, 9).Special = 3;
  // Save as has named the file above, so this Save needs no dialog answer.
  e.Speichern1->trigger();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(testsupport::ReadFileBytes(folder.File("ohne.vmp")), MapFileBytes(Map));
}

TEST_F(VortEditMapCommands, AFailedSaveIsReportedAndNamesNoFile) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  Cell(2, 2).Special = 1;
  // The subfolder is never created, so the file cannot be opened for writing.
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
  // Read before the failing Save, to be compared with the file afterwards.
  const std::string old = testsupport::ReadFileBytes(file);
  // A grid that is not square cannot be written.
  Map.Fields[3].pop_back();
  messages.Clear();
  e.Speichern1->trigger();
  // Gives the row its length back with a default cell, not the one removed. This has to wait until
  // after the Save, which must see the uneven grid.
  Map.Fields[3].emplace_back();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(testsupport::ReadFileBytes(file), old);
}

TEST_F(VortEditMapCommands, OpenResetsTheCameraAndSetsTheBoxesFromTheMap) {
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

  // The distance and both scroll values differ from the 10, 0 and 0 expected after opening, so a
  // missing reset would show. The tilt is changed too, but opening must leave it at 60.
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
  // Stops the test here if there is no particle system, because the next line dereferences it.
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
  // Again not 10, so a reset of the camera by the failed opening would be noticed.
  Access::CameraDistance(e) = 45;
  // Created only now, so the one message counted below belongs to the unreadable file.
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

TEST_F(VortEditMapCommands, AFileThatEndsInsideItsCellsIsSaidInTheStatusBar) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  DialogAnswers dialogs;
  const std::string whole = MapFileBytes(editortest::PaletteStartMap(e, 15));
  // The header and 124 of the 225 cells, four lines each.
  constexpr qsizetype kMissingLines = qsizetype{225 - 124} * 4;
  const qsizetype lines = QByteArray::fromStdString(whole).count('\n');
  std::size_t cut = 0;
  // Each pass moves the cut just behind the next line break, so the short file ends with a whole
  // line and not in the middle of one.
  for (qsizetype line = 0; line < lines - kMissingLines; ++line) {
    cut = whole.find('\n', cut) + 1;
  }
  testsupport::WriteFileBytes(folder.File("kurz.vmp"), whole.substr(0, cut));
  testsupport::WriteFileBytes(folder.File("ganz.vmp"), whole);

  dialogs.Choose(folder.File("kurz.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(e.statusBar()->currentMessage(),
            QStringLiteral("die Datei endete nach 124 von 225 Feldern; der Rest ist leerer Boden"));
  dialogs.Choose(folder.File("ganz.vmp"));
  e.ffnen1->trigger();
  // Opening a complete file must also clear the note left by the short one.
  EXPECT_EQ(e.statusBar()->currentMessage(), QString());
  e.SetLanguage(QStringLiteral("ENG"));
  dialogs.Choose(folder.File("kurz.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(e.statusBar()->currentMessage(),
            QStringLiteral("the file ended after 124 of 225 cells; the rest are empty floor"));
  // Goes back to German, the language in which the first texts of this test are expected.
  e.SetLanguage(QStringLiteral("GER"));
}

}  // namespace
