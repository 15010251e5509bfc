// Start-up of the main window: the start state, the command line and start-up with missing assets.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/BadAssets.h"
#include "tests/support/TestSupport.h"

#include "editor/window/VortEdit_Splash.h"
#include "editor/window/VortEdit_StatusLine.h"
#include "editor/window/VortEdit_Thumbnail.h"
#include "game/FusewickGlobal.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using editortest::OpenEditor;
using Access = TVortEditorTestAccess;

namespace {

// Names keep the order ListDirectory gives them and nothing is sorted here. Comparing the result
// with a list box therefore checks the order as well as the contents. The extension stays on:
// "floor.jpg", not "floor".
std::vector<std::string> FilesOf(const std::string& folder, const char* mask) {
  std::vector<std::string> names;
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder, mask)) {
    names.push_back(entry.name);
  }
  return names;
}

// Reads the bytes kept under Qt::UserRole, not the text on show. An accented name has two forms:
// the stored bytes carry ä as the single byte E4, while the item's text is Unicode. Tests that
// compare with the registry or with model file names need the stored form.
std::vector<std::string> Captions(const QListWidget& list) {
  std::vector<std::string> captions;
  captions.reserve(static_cast<std::size_t>(list.count()));
  for (int i = 0; i < list.count(); ++i) {
    captions.push_back(list.item(i)->data(Qt::UserRole).toByteArray().toStdString());
  }
  return captions;
}

// A program folder with two textures and one model of the default pack, under the names given
// (as the file system names them, UTF-8).
void MakeProgramFolder(const testsupport::TempDir& program, const std::string& firstTexture,
                       const std::string& model) {
  // The folders come first because copy_file does not create missing parents of its target.
  // create_directories makes the whole chain, so "3ds" and "textures/special" appear along with
  // their subfolders.
  for (const char* folder : {"textures/objekte", "textures/special/caustics", "3ds/objekte"}) {
    std::filesystem::create_directories(program.File(folder));
  }
  const std::string assets = editortest::AssetFolder();
  const std::vector<std::string> jpegs = FilesOf(assets + "/textures", "*.jpg");
  const std::vector<std::string> models = FilesOf(assets + "/3ds/objekte", "*.3ds");
  // A failed ASSERT in a helper leaves only the helper, not the test that called it. Callers
  // therefore wrap this function in ASSERT_NO_FATAL_FAILURE; without that they would go on with a
  // half-filled folder. The two checks guard the indexes 0 and 1 used below.
  ASSERT_GE(jpegs.size(), 2u);
  ASSERT_FALSE(models.empty());
  // copy_file without options throws when the target exists. The name given for the first texture
  // must therefore differ from "plain.jpg", which the second texture takes.
  std::filesystem::copy_file(assets + "/textures/" + jpegs[0],
                             program.File("textures/" + firstTexture));
  std::filesystem::copy_file(assets + "/textures/" + jpegs[1], program.File("textures/plain.jpg"));
  std::filesystem::copy_file(assets + "/3ds/objekte/" + models[0],
                             program.File("3ds/objekte/" + model));
}

}  // namespace

TEST(VortEditStart, OpensOnTheStartMapWithGermanCaptions) {
  // The recorder stands before the editor because the messages of interest are shown while the
  // editor starts.
  testsupport::MessageRecorder messages;
  auto editor = OpenEditor();
  ASSERT_TRUE(ViewRC);
  // The text after << is evaluated only when the check fails, that is, when the list has an entry.
  // So front() is never called on an empty list.
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();

  // The palette holds exactly the textures of "textures", in the registry's order, as 64 x 64
  // thumbnails; the object list the model files.
  const std::string assets = editortest::AssetFolder();
  // Captions are texture names without ".jpg", so they can't be compared with the file names
  // directly. The number is checked against the folder, and names and order against the registry.
  const std::vector<std::string> textures = Captions(*editor->TextureListView);
  // Two textures are needed because the border check below reads textures[1]; with a single one
  // the index would run past the end.
  ASSERT_GE(textures.size(), 2u);
  EXPECT_EQ(textures.size(), FilesOf(assets + "/textures", "*.jpg").size());
  for (std::size_t i = 0; i < textures.size(); ++i) {
    EXPECT_EQ(textures[i], render::TextureManager->Names()[i]);
  }
  // The sizes must agree before TextureList[0] is read. Pictures and rows are matched by index, so
  // one picture more or less would put the wrong thumbnail beside a name.
  ASSERT_EQ(editor->TextureList.size(), textures.size());
  EXPECT_EQ(editor->TextureList[0].size(), QSize(64, 64));
  EXPECT_EQ(Captions(*editor->ObjectList), FilesOf(assets + "/3ds/objekte", "*.3ds"));
  EXPECT_EQ(editor->TextureListView->currentRow(), 0);
  EXPECT_EQ(editor->ObjectList->currentRow(), 0);
  EXPECT_EQ(editor->SelectedFieldType(), 0);

  // 21 x 21 cells: a border of blocks with the second texture, floor with the first inside.
  ASSERT_EQ(Map.Fields.size(), 21u);
  for (int x = 0; x < 21; ++x) {
    ASSERT_EQ(Map.Fields[static_cast<std::size_t>(x)].size(), 21u);
    for (int z = 0; z < 21; ++z) {
      const TFieldType& cell = Map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
      // With 21 cells a side the valid indexes are 0 to 20. The condition holds for 4 * 21 - 4 =
      // 80 cells, since each corner lies on two sides, and leaves 19 * 19 = 361 cells for the
      // floor. Cell (0,7) is border, (1,7) is not.
      const bool border = x == 0 || z == 0 || x == 20 || z == 20;
      EXPECT_EQ(cell.Texture, border ? textures[1] : textures[0]) << x << "," << z;
      EXPECT_EQ(cell.FieldType, border ? 1 : 0) << x << "," << z;
      EXPECT_TRUE(cell.Object.empty());
      EXPECT_EQ(cell.Special, 0);
    }
  }
  EXPECT_EQ(Map.Background, textures[0]);
  EXPECT_TRUE(editor->StatusLine().ToolLabel->text().contains(QStringLiteral("Karte 21 × 21")))
      << editor->StatusLine().ToolLabel->text().toStdString();

  EXPECT_EQ(Access::Language(*editor), QStringLiteral("GER"));
  EXPECT_EQ(Access::CameraDistance(*editor), 40);
  EXPECT_EQ(CameraTilt, 90);
  EXPECT_EQ(Access::ScrollX(*editor), 0.0f);
  EXPECT_FALSE(Access::ObjectMode(*editor));
  EXPECT_TRUE(Game.Shadows);
  EXPECT_TRUE(ShowObjects);
  EXPECT_TRUE(ObjectPreviewEnabled);
  EXPECT_TRUE(PreviewRC);
  EXPECT_TRUE(CurrentMapFile.isEmpty());
  EXPECT_EQ(editor->MouseScroll->interval(), 25);
  EXPECT_TRUE(editor->MouseScroll->isActive());

  // The left strings are read when the array is built, so they show the captions right after the
  // start, before any language switch. The & marks the mnemonic letter in Qt, so a changed access
  // key fails the comparison just as a changed word does.
  const std::pair<QString, QString> captions[] = {
      {editor->Karte1->title(), QStringLiteral("&Karte")},
      {editor->Neu1->text(), QStringLiteral("&Neu")},
      {editor->ffnen1->text(), QStringLiteral("&Öffnen")},
      {editor->Speichern1->text(), QStringLiteral("&Speichern")},
      {editor->Speichernunter1->text(), QStringLiteral("Speichern &unter")},
      {editor->Programmbeenden1->text(), QStringLiteral("&Programm beenden")},
      {editor->Sprache1->title(), QStringLiteral("&Sprache")},
      {editor->Deutsch1->text(), QStringLiteral("&Deutsch")},
      {editor->English1->text(), QStringLiteral("&English")},
      {editor->Hilfe1->title(), QStringLiteral("&Hilfe")},
      {editor->Anleitung1->text(), QStringLiteral("&Anleitung")},
      {editor->Info1->text(), QStringLiteral("&Info...")},
      {editor->PageControl1->tabText(0), QStringLiteral("Objekte")},
      {editor->PageControl1->tabText(1), QStringLiteral("Karte")},
      {editor->ObjectGroupBox->title(), QStringLiteral("Auswahl")},
      {editor->Button1->text(), QStringLiteral("Objekt platzieren")},
      {editor->Button2->text(), QStringLiteral("Objekte ausblenden")},
      {editor->Button3->text(), QStringLiteral("Liste aktualisieren")},
      {editor->FieldTypeRadio->title(), QStringLiteral("Feldtyp")},
      {editor->FieldTypeButtons->button(0)->text(), QStringLiteral("Boden")},
      {editor->FieldTypeButtons->button(1)->text(), QStringLiteral("Block")},
      {editor->FieldTypeButtons->button(2)->text(), QStringLiteral("Sprengbar")},
      {editor->FieldTypeButtons->button(3)->text(), QStringLiteral("Wasserfläche")},
      {editor->FieldTypeButtons->button(4)->text(), QStringLiteral("Leer")},
      {editor->MapPropertyBox->title(), QStringLiteral("Eigenschaften")},
      {editor->Label1->text(), QStringLiteral("Größe : ")},
      {editor->MapSizeEdit->text(), QStringLiteral("21")},
      {editor->Button4->text(), QStringLiteral("Anwenden")},
      {editor->Label2->text(), QStringLiteral("Autor :")},
      {editor->EffectBox->title(), QStringLiteral("Effekte")},
      {editor->WaterPlaneCheckBox->text(), QStringLiteral("Wasser")},
      {editor->RainCheckBox->text(), QStringLiteral("Regen")},
      {editor->SnowCheckBox->text(), QStringLiteral("Schnee")},
      {editor->UnderWaterCheckBox->text(), QStringLiteral("Unterwasser")},
      {editor->Startpunktplatzieren1->title(), QStringLiteral("&Startpunkt platzieren")},
      {editor->Spieler11->text(), QStringLiteral("Spieler 1")},
      {editor->Spieler41->text(), QStringLiteral("Spieler 4")},
      {editor->RandmitTexturfllen1->text(), QStringLiteral("&Rand mit Textur füllen")},
      {editor->SpielfeldmitTexturfllen1->text(), QStringLiteral("&Spielfeld mit Textur füllen")},
      {editor->AlsHintergrundfestlegen1->text(), QStringLiteral("&Als Hintergrund festlegen")},
      {editor->MapOpenDialog->windowTitle(), QStringLiteral("Karte laden")},
      {editor->MapSaveDialog->windowTitle(), QStringLiteral("Karte sichern")},
  };
  for (const auto& [shown, expected] : captions) {
    // Converted to std::string so that a failure prints readable text.
    EXPECT_EQ(shown.toStdString(), expected.toStdString());
  }
  // Quitting stays the last entry of its menu, so an action appended after it fails here.
  EXPECT_EQ(editor->Karte1->actions().last(), editor->Programmbeenden1);
  // The author box shows a placeholder that is not the map's author.
  EXPECT_FALSE(editor->MapAuthor->text().isEmpty());
  EXPECT_TRUE(Map.Author.empty());
  // It stays when a change of the effects is undone.
  const QString placeholder = editor->MapAuthor->text();
  // The click sets WaterPlane and the undo takes it back. An undo that copied the still empty
  // Map.Author into the box would wipe the placeholder, and one that copied the box into the map
  // would make the placeholder the author. The three checks rule out both.
  editor->WaterPlaneCheckBox->click();
  editor->UndoAction->trigger();
  EXPECT_FALSE(Map.WaterPlane);
  EXPECT_EQ(editor->MapAuthor->text().toStdString(), placeholder.toStdString());
  EXPECT_TRUE(Map.Author.empty());
}

TEST(VortEditStart, SplashShowsEachStartStep) {
  // Records the label's text every time the splash is painted.
  struct PaintRecorder : QObject {
    // Not owned. It has to be set before the filter is installed, since eventFilter compares each
    // watched object with it.
    QLabel* label = nullptr;
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* event) override {
      // A label may be painted several times with one text, so a text is added only when it
      // differs from the last one recorded. Paints of "Starte", "Starte", "Lade Texturen" give two
      // entries.
      if (watched == label && event->type() == QEvent::Paint &&
          (texts.isEmpty() || texts.back() != label->text())) {
        texts << label->text();
      }
      // Returning false passes the event on, so the label is still painted. Returning true would
      // swallow it.
      return false;
    }
  };
  // This test builds the editor directly, not through OpenEditor, and so prepares the process
  // itself. Qt allows no widget before the application object exists, which is why this call
  // precedes the splash.
  editortest::EnsureApplication();
  editortest::ResetProcessState();
  TSplashScreen splash;
  PaintRecorder recorder;
  recorder.label = splash.Label1;
  // Installed before show(), or the first paint with the first text could be missed.
  splash.Label1->installEventFilter(&recorder);
  splash.show();
  // The window must be exposed and its pending paints handled before the editor starts changing
  // the text; otherwise "Starte" might be replaced without ever having been painted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  QCoreApplication::processEvents();
  { TVortEditor editor(editortest::TestOptions(), &splash); }
  // The list is compared whole and in order. A step whose text was set but not painted would be
  // missing from it, so this checks what was drawn and not just what was assigned.
  EXPECT_EQ(recorder.texts,
            (QStringList{QStringLiteral("Starte"), QStringLiteral("Lade Texturen"),
                         QStringLiteral("Lade 3D-Objekte"), QStringLiteral("Fertig")}));
}

// The switch has to equal a whole argument, but its place doesn't matter: it works alone, after a
// map name or before another word. Another case, a trailing blank or a missing dash leaves the
// preview on. The function is static and is tried without a window.
TEST(VortEditStart, OnlyTheExactSwitchTurnsThePreviewOff) {
  const struct {
    QStringList arguments;
    bool preview;
  } cases[] = {
      {{}, true},
      {{QStringLiteral("-noobjectpreview")}, false},
      {{QStringLiteral("map.vmp"), QStringLiteral("-noobjectpreview")}, false},
      {{QStringLiteral("-noobjectpreview"), QStringLiteral("x")}, false},
      {{QStringLiteral("-NoObjectPreview")}, true},
      {{QStringLiteral("-noobjectpreview ")}, true},
      {{QStringLiteral("noobjectpreview")}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TVortEditor::ObjectPreviewRequested(c.arguments), c.preview)
        << c.arguments.join(u' ').toStdString();
  }
}

TEST(VortEditStart, WithoutPreviewTheMainViewStillDraws) {
  // The switch is given as the second argument, so the start has to look beyond the first one.
  auto editor = OpenEditor(editortest::AssetFolder(),
                           {QStringLiteral("first"), QStringLiteral("-noobjectpreview")});
  EXPECT_FALSE(ObjectPreviewEnabled);
  // Only the preview's two contexts are missing. The main view has its own, ViewRC, and must be
  // able to draw frames without them.
  EXPECT_FALSE(PreviewRC);
  EXPECT_FALSE(PreviewDC);
  ASSERT_TRUE(ViewRC);
  EXPECT_TRUE(editortest::WaitFrames(*editor, 3));
}

TEST(VortEditStart, OneTextureAndNoModelsStillGiveAWorkingEditor) {
  testsupport::TempDir program;
  // Only "3ds" is made, without "objekte" below it, so there is no model to list.
  for (const char* folder : {"textures/objekte", "textures/special/caustics", "3ds"}) {
    std::filesystem::create_directories(program.File(folder));
  }
  const std::vector<std::string> jpegs = FilesOf(editortest::AssetFolder() + "/textures", "*.jpg");
  ASSERT_FALSE(jpegs.empty());
  std::filesystem::copy_file(editortest::AssetFolder() + "/textures/" + jpegs[0],
                             program.File("textures/floor.jpg"));

  testsupport::MessageRecorder messages;
  auto editor = OpenEditor(program.Path());
  QStringList shown;
  for (const platform::MessageRequest& message : messages.Shown()) {
    shown << message.text;
  }
  // Exactly two messages are allowed, and filter() then looks for each by a part of its text. The
  // order of the two is left open.
  ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
  EXPECT_EQ(shown.filter(QStringLiteral("kein 3D-Objekt")).size(), 1);
  EXPECT_EQ(shown.filter(QStringLiteral("nur eine Textur")).size(), 1);

  ASSERT_EQ(Map.Fields.size(), 21u);
  // With no second texture the border takes the only one there is. The cell at (0,0) is still a
  // block by its type, so border and floor differ in FieldType alone.
  EXPECT_EQ(Map.Fields[0][0].Texture, "floor");
  EXPECT_EQ(Map.Fields[0][0].FieldType, 1);
  EXPECT_EQ(Map.Fields[5][5].Texture, "floor");
  EXPECT_EQ(Map.Background, "floor");
  EXPECT_EQ(editor->ObjectList->count(), 0);
  // An empty list has no current row, and the selected object must then be an empty name.
  EXPECT_TRUE(editor->SelectedObject().empty());
  EXPECT_EQ(Access::Language(*editor), QStringLiteral("GER"));
  EXPECT_TRUE(editortest::WaitFrames(*editor, 3));
}

TEST(VortEditStart, PalettesShowAccentedNamesWithTheirPictures) {
  testsupport::TempDir program;
  // The file names are given in UTF-8, where ä is the two bytes C3 A4 and ü is C3 BC. The editor
  // keeps the names with one byte per letter, E4 and FC, as the caption checks below show.
  ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program, "Geb\xC3\xA4ude.jpg", "W\xC3\xBCrfel.3ds"));
  testsupport::MessageRecorder messages;
  auto editor = OpenEditor(program.Path());
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();

  ASSERT_EQ(Captions(*editor->TextureListView), (std::vector<std::string>{"Geb\xE4ude", "plain"}));
  EXPECT_EQ(editor->TextureListView->item(0)->text(), QStringLiteral("Gebäude"));
  const QImage thumbnail = editor->TextureList[0].toImage();
  // Equality alone would also hold if neither call could read the file and both gave the same
  // fallback. The next check therefore demands a picture other than the one made for an empty
  // path.
  EXPECT_EQ(thumbnail, LoadThumbnail(program.File("textures/Geb\xC3\xA4ude.jpg")).toImage());
  EXPECT_NE(thumbnail, LoadThumbnail(std::string()).toImage());
  ASSERT_EQ(Captions(*editor->ObjectList), (std::vector<std::string>{"W\xFCrfel.3ds"}));
  EXPECT_EQ(editor->ObjectList->item(0)->text(), QStringLiteral("Würfel.3ds"));
}

// Two asset folders are merged into one palette. Entries of the first folder keep their places,
// and what only the second one has is added behind them, which is why "mine" comes after "plain"
// although it sorts before it.
TEST(VortEditStart, AnInstalledPackAndTheUsersFolderMakeOnePaletteAndMapsGoToTheUser) {
  testsupport::TempDir pack;
  testsupport::TempDir user;
  ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(pack, "floor.jpg", "box.3ds"));
  // The user's folder has only what the user added: a texture of its own, one that replaces the
  // pack's of the same name, and a model.
  for (const char* folder : {"textures", "3ds/objekte", "maps"}) {
    std::filesystem::create_directories(user.File(folder));
  }
  std::filesystem::copy_file(pack.File("textures/floor.jpg"), user.File("textures/mine.jpg"));
  // The name differs from the pack's "plain.jpg" in case only, and must still replace it instead
  // of adding a fourth entry. Its content is a copy of floor.jpg, so the picture tells which of
  // the two files was used.
  std::filesystem::copy_file(pack.File("textures/floor.jpg"), user.File("textures/PLAIN.jpg"));
  std::filesystem::copy_file(pack.File("3ds/objekte/box.3ds"), user.File("3ds/objekte/mine.3ds"));
  TVortEditor::StartOptions options = editortest::TestOptions(pack.Path());
  // The order matters: the pack comes first, and the user's folder, coming later, wins when a name
  // occurs in both.
  options.AssetFolders = {pack.Path(), user.Path()};
  options.MapsFolder = user.File("maps");
  testsupport::MessageRecorder messages;
  auto editor = OpenEditor(std::move(options));
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();

  ASSERT_EQ(Captions(*editor->TextureListView),
            (std::vector<std::string>{"floor", "plain", "mine"}));
  // Index 1 is the place of "plain". The entry keeps the pack's spelling and position but shows
  // the user's picture.
  EXPECT_EQ(editor->TextureList[1].toImage(),
            LoadThumbnail(user.File("textures/PLAIN.jpg")).toImage());
  EXPECT_EQ(Captions(*editor->ObjectList), (std::vector<std::string>{"box.3ds", "mine.3ds"}));
  EXPECT_EQ(Access::MapsFolder(*editor), QString::fromStdString(user.File("maps")));
}

TEST(VortEditStart, AnAssetFolderThatCannotBeReadIsSkippedWithOneMessage) {
  const struct {
    const char* folder;
    const char* emptyPalette;  // part of the message about what the start found none of
  } cases[] = {{"textures", "keine Textur"}, {"3ds/objekte", "kein 3D-Objekt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    testsupport::TempDir program;
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program, "floor.jpg", "box.3ds"));
    testsupport::MessageRecorder messages;
    // Declared outside the inner block so that the editor outlives the lock. It also comes after
    // the folder and the recorder, and so is destroyed before both at the end of each round.
    std::unique_ptr<TVortEditor> editor;
    {
      // The folder is locked only while the editor starts and is released at the closing brace,
      // before the temporary folder is cleaned up.
      const testsupport::UnreadableFolder locked(program.File(c.folder));
      editor = OpenEditor(program.Path());
    }
    QStringList shown;
    for (const platform::MessageRequest& message : messages.Shown()) {
      // A folder that can't be read is no error, unlike the missing "textures" folder in the last
      // test, whose first message carries the Error icon.
      EXPECT_NE(message.icon, platform::MessageIcon::Error) << message.text.toStdString();
      shown << message.text;
    }
    // The order is fixed here: first the skipped folder with its path and reason, then the remark
    // that the palette is empty, which follows from it.
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Folder skipped - ")));
    EXPECT_TRUE(
        shown[0].endsWith(QString::fromUtf8(c.folder) + QStringLiteral(": Zugriff verweigert")));
    EXPECT_TRUE(shown[1].contains(QString::fromUtf8(c.emptyPalette)));
    EXPECT_EQ(Map.Fields.size(), 21u);
    EXPECT_EQ(Access::Language(*editor), QStringLiteral("GER"));
    EXPECT_TRUE(editortest::WaitFrames(*editor, 3));
  }
}

// Files whose readers raise, listed before the good ones: each is named with its reason, and the
// start goes on with the next file, so every good texture and model loads.
TEST(VortEditStart, BadAssetsCostOnlyThemselves) {
  testsupport::TempDir program;
  ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program, "floor.jpg", "box.3ds"));
  // The names begin with a_ and b_ to come before "floor" and "box". A reader that gave up at the
  // first bad file would lose the good ones behind it. The model has to stay at index 2, because
  // the reordering below moves that index to the front.
  const testsupport::BadAsset bad[] = {
      testsupport::JpegOfTooManyScans("textures/a_scans.jpg"),
      testsupport::JpegWithoutItsData("textures/b_nodata.jpg"),
      testsupport::TruncatedModel("3ds/objekte/a_short.3ds"),
  };
  QStringList expected;
  for (const testsupport::BadAsset& asset : bad) {
    testsupport::WriteFileBytes(program.File(asset.name), asset.bytes);
    expected << QString::fromStdString("File skipped - " + program.File(asset.name) + ": " +
                                       asset.reason);
  }
  // Models load during start-up, textures are made once the window is up: the model is named
  // first, then the textures in their order.
  expected.move(2, 0);
  testsupport::MessageRecorder messages;
  auto editor = OpenEditor(program.Path());
  QStringList shown;
  for (const platform::MessageRequest& message : messages.Shown()) {
    EXPECT_NE(message.icon, platform::MessageIcon::Error) << message.text.toStdString();
    shown << message.text;
  }
  EXPECT_EQ(shown, expected);

  // A bad texture keeps its row in the palette, since the list is made from the file names. A bad
  // model is dropped: ModelNames holds only "box.3ds".
  EXPECT_EQ(Captions(*editor->TextureListView),
            (std::vector<std::string>{"a_scans", "b_nodata", "floor", "plain"}));
  // value_or(0) turns "no entry" into 0, and OpenGL never gives 0 to a texture object. One
  // comparison thus covers a name that is unknown and a texture that was not made.
  EXPECT_NE(render::TextureManager->TextureOf("floor").value_or(0), 0u);
  EXPECT_NE(render::TextureManager->TextureOf("plain").value_or(0), 0u);
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"box.3ds"}));
  EXPECT_EQ(Map.Fields.size(), 21u);
  EXPECT_TRUE(editortest::WaitFrames(*editor, 3));
}

TEST(VortEditStart, AFailedStartStepIsReportedAndTheEditorStillWorks) {
  // No "textures" folder: the first texture scan fails, the rest of the start does without.
  testsupport::TempDir program;
  testsupport::MessageRecorder messages;
  auto editor = OpenEditor(program.Path());
  // Only the first message is pinned down; later steps may report what they lack as well.
  ASSERT_GE(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);

  EXPECT_EQ(Map.Fields.size(), 21u);
  // Without textures the cells get an empty name, yet the map has its full size and its border of
  // blocks.
  EXPECT_TRUE(Map.Fields[3][3].Texture.empty());
  EXPECT_EQ(Map.Fields[0][3].FieldType, 1);
  EXPECT_EQ(Access::Language(*editor), QStringLiteral("GER"));
  EXPECT_TRUE(Game.Shadows);
  EXPECT_TRUE(ShowObjects);
  EXPECT_EQ(editor->TextureListView->count(), 0);
  EXPECT_TRUE(editortest::WaitFrames(*editor, 3));
}
