// The map document through the real window: the caption and the save question follow the
// modified state, Cancel keeps everything, the offer of a killed editor's edits at start, the
// recent maps menu, the autosave's failure message and a map named on the command line. What the
// document does on its own is the document's test.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/document/RecentMaps.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using editortest::DialogAnswers;
using editortest::Still;
using platform::MessageResult;

namespace {

const QString kCaption = QStringLiteral("VortEdit - Karteneditor für Vortblast 3D");
const QString kSaveQuestion = QStringLiteral("Änderungen speichern?");

QString Q(const std::string& path) { return QString::fromStdString(path); }

// A program folder of its own: the default assets linked in, an empty "maps" folder to write to.
class ProgramFolder {
 public:
  ProgramFolder() {
    for (const char* folder : {"textures", "3ds"}) {
      std::filesystem::create_directory_symlink(
          std::filesystem::path(editortest::AssetFolder()) / folder,
          std::filesystem::path(mDir.Path()) / folder);
    }
    std::filesystem::create_directory(Maps());
  }
  const std::string& Path() const { return mDir.Path(); }
  std::string Maps() const { return mDir.File("maps"); }
  std::string Map(const char* name) const { return Maps() + "/" + name; }

 private:
  testsupport::TempDir mDir;
};

// The start map with a change the history records: a click on the snow box.
void Change(TVortEditor& editor) { QTest::mouseClick(editor.SnowCheckBox, Qt::LeftButton); }

std::vector<QString> Texts(const testsupport::MessageRecorder& messages) {
  std::vector<QString> texts;
  for (const platform::MessageRequest& shown : messages.Shown()) {
    texts.push_back(shown.text);
  }
  return texts;
}

// Each case has its own program folder and user settings; boxes and dialogs are answered by it.
class VortEditDocument : public ::testing::Test {
 protected:
  // Autosave only when a case calls it or asks for the timer.
  TVortEditor::StartOptions Options() const {
    TVortEditor::StartOptions options = editortest::TestOptions(folder.Path());
    options.UserSettingsFile = Q(settings.File("VortEdit.ini"));
    return options;
  }

  testsupport::MessageRecorder messages;
  DialogAnswers dialogs;
  ProgramFolder folder;
  testsupport::TempDir settings;
};

}  // namespace

TEST_F(VortEditDocument, CaptionAndQuestionFollowTheModifiedState) {
  auto owner = editortest::OpenEditor(Options());
  TVortEditor& e = *owner;
  EXPECT_EQ(e.windowTitle(), kCaption);
  EXPECT_FALSE(e.Document().Modified());

  // Four start points spare us the warning; then Save as names the map.
  for (int player = 1; player <= 4; ++player) {
    Map.Fields[1][static_cast<std::size_t>(player)].Special = static_cast<std::uint8_t>(player);
  }
  dialogs.Choose(folder.Map("erste.vmp"));
  e.Speichernunter1->trigger();
  EXPECT_EQ(e.windowTitle(), kCaption + QStringLiteral(" - erste.vmp"));
  const std::string saved = testsupport::ReadFileBytes(folder.Map("erste.vmp"));

  Change(e);
  EXPECT_TRUE(e.Document().Modified());
  EXPECT_EQ(e.windowTitle(), kCaption + QStringLiteral(" - erste.vmp*"));
  // Undone to the saved state is unmodified again, redone is modified.
  e.UndoAction->trigger();
  EXPECT_EQ(e.windowTitle(), kCaption + QStringLiteral(" - erste.vmp"));
  e.RedoAction->trigger();
  EXPECT_EQ(e.windowTitle(), kCaption + QStringLiteral(" - erste.vmp*"));

  // Cancel keeps the map and the editor: for Quit, for closing the window and for Open.
  const TMap edited = Still(Map);
  messages.QueueAnswer(MessageResult::Cancel);
  e.Programmbeenden1->trigger();
  messages.QueueAnswer(MessageResult::Cancel);
  e.close();
  messages.QueueAnswer(MessageResult::Cancel);
  e.ffnen1->trigger();
  EXPECT_TRUE(e.isVisible());
  EXPECT_TRUE(dialogs.Dialogs().size() == 1u) << "Open showed its dialog after Cancel";
  EXPECT_EQ(Still(Map), edited);
  ASSERT_EQ(Texts(messages), std::vector<QString>(3, kSaveQuestion));
  EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNoCancel);
  EXPECT_EQ(testsupport::ReadFileBytes(folder.Map("erste.vmp")), saved);

  // In English the question is English; Yes saves before the window closes.
  e.SetLanguage(QStringLiteral("ENG"));
  messages.Clear();
  messages.QueueAnswer(MessageResult::Yes);
  e.close();
  EXPECT_EQ(Texts(messages), std::vector<QString>{QStringLiteral("Save changes?")});
  EXPECT_FALSE(e.isVisible());
  TMap reread;
  LoadMap(reread, folder.Map("erste.vmp"));
  EXPECT_TRUE(reread.Snow);
}

TEST_F(VortEditDocument, NoDiscardsAndACancelledSaveCancelsTheCommand) {
  auto owner = editortest::OpenEditor(Options());
  TVortEditor& e = *owner;
  // Nothing changed: nothing asks.
  e.ffnen1->trigger();
  EXPECT_TRUE(messages.Shown().empty());

  Change(e);
  EXPECT_EQ(e.windowTitle(), kCaption + QLatin1Char('*'));
  // Yes on a map without a file asks for one; cancelling that dialog keeps the editor open.
  messages.QueueAnswer(MessageResult::Yes);
  dialogs.Cancel();
  e.close();
  EXPECT_TRUE(e.isVisible());
  EXPECT_TRUE(e.Document().Modified());
  // No closes without writing anything.
  messages.QueueAnswer(MessageResult::No);
  e.close();
  EXPECT_FALSE(e.isVisible());
  EXPECT_TRUE(QDir(Q(folder.Maps())).isEmpty());
}

TEST_F(VortEditDocument, AKilledEditorsEditsComeBack) {
  const std::string mapFile = folder.Map("karte.vmp");
  const std::string recoveryFile = mapFile + ".recovery";
  TMap edited;
  {
    auto first = editortest::OpenEditor(Options());
    messages.QueueAnswer(MessageResult::Ok);  // no start points
    dialogs.Choose(mapFile);
    first->Speichernunter1->trigger();
    // The autosave writes nothing while the map is as saved.
    first->Document().AutoSave();
    EXPECT_FALSE(QFile::exists(Q(recoveryFile)));

    Change(*first);
    first->TextureListView->setCurrentRow(2);
    first->RandmitTexturfllen1->trigger();
    edited = Still(Map);
    const std::string saved = testsupport::ReadFileBytes(mapFile);
    first->Document().AutoSave();
    ASSERT_TRUE(QFile::exists(Q(recoveryFile)));
    EXPECT_EQ(testsupport::ReadFileBytes(mapFile), saved) << "the user's file was written";
    EXPECT_EQ(testsupport::ReadFileBytes(recoveryFile).rfind("1.4", 0), 0u);
    // The window goes without closing, as when the editor is killed.
  }
  messages.Clear();
  messages.QueueAnswer(MessageResult::Yes);
  auto second = editortest::OpenEditor(Options());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Shown().empty(); }, 5000));
  EXPECT_TRUE(messages.Shown()[0].text.contains(QDir::toNativeSeparators(Q(mapFile))));
  EXPECT_EQ(Still(Map), edited);
  EXPECT_TRUE(second->SnowCheckBox->isChecked());
  EXPECT_EQ(CurrentMapFile, Q(mapFile));
  EXPECT_TRUE(second->Document().Modified());
  // The restore is a step of its own: undone, the saved map is back.
  second->UndoAction->trigger();
  EXPECT_FALSE(Map.Snow);
  second->RedoAction->trigger();

  // A clean exit, even one that discards the edits, removes the recovery file.
  messages.QueueAnswer(MessageResult::No);
  second->close();
  EXPECT_FALSE(second->isVisible());
  EXPECT_FALSE(QFile::exists(Q(recoveryFile)));
}

TEST_F(VortEditDocument, ARecoveryOfAnUnsavedMapDeclinedIsGone) {
  const std::string recoveryFile = folder.Map("untitled.recovery");
  {
    // This time the editor's own timer writes the recovery file.
    TVortEditor::StartOptions options = Options();
    options.AutoSaveIntervalMs = 100;
    auto first = editortest::OpenEditor(options);
    Change(*first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Q(recoveryFile)); }, 5000));
  }
  messages.QueueAnswer(MessageResult::No);
  auto second = editortest::OpenEditor(Options());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Shown().empty(); }, 5000));
  EXPECT_FALSE(Map.Snow);
  EXPECT_FALSE(second->Document().Modified());
  EXPECT_FALSE(QFile::exists(Q(recoveryFile)));
}

TEST_F(VortEditDocument, RecentMapsInOrderCappedAndPruned) {
  std::vector<std::string> files;
  for (int i = 0; i < 10; ++i) {
    TMap map;
    SetMapSize(map, 5 + i);
    files.push_back(folder.Map(("m" + std::to_string(i) + ".vmp").c_str()));
    SaveMap(map, files.back());
  }
  {
    auto e = editortest::OpenEditor(Options());
    EXPECT_FALSE(e->RecentMapsMenu->isEnabled());
    for (const std::string& file : files) {
      dialogs.Choose(file);
      e->ffnen1->trigger();
    }
    ASSERT_EQ(e->Document().RecentMaps().size(), recentmaps::kMaxRecentMaps);
    EXPECT_EQ(e->Document().RecentMaps().front(), Q(files[9]));
    EXPECT_EQ(e->Document().RecentMaps().back(), Q(files[2]));
  }
  // The list is the user's, kept for the next start; the menu numbers the maps.
  auto e = editortest::OpenEditor(Options());
  ASSERT_EQ(e->Document().RecentMaps().size(), recentmaps::kMaxRecentMaps);
  const QList<QAction*> items = e->RecentMapsMenu->actions();
  ASSERT_EQ(items.size(), recentmaps::kMaxRecentMaps);
  EXPECT_TRUE(items[0]->text().startsWith(QStringLiteral("&1 "))) << items[0]->text().toStdString();
  EXPECT_TRUE(items[0]->text().endsWith(QStringLiteral("m9.vmp")));

  // A map that is gone is dropped with a message, and nothing else changes.
  const TMap before = Still(Map);
  std::filesystem::remove(files[5]);
  items[4]->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("m5.vmp")));
  EXPECT_EQ(e->Document().RecentMaps().size(), recentmaps::kMaxRecentMaps - 1);
  EXPECT_FALSE(e->Document().RecentMaps().contains(Q(files[5])));
  EXPECT_EQ(e->RecentMapsMenu->actions().size(), recentmaps::kMaxRecentMaps - 1);
  EXPECT_EQ(Still(Map), before);

  // An existing one opens as Open does and moves to the front.
  e->RecentMapsMenu->actions()[3]->trigger();
  EXPECT_EQ(CurrentMapFile, Q(files[6]));
  EXPECT_EQ(Map.Fields.size(), 11u);
  EXPECT_EQ(e->Document().RecentMaps().front(), Q(files[6]));
  ASSERT_TRUE(editortest::WaitFrames(*e, 2));
}

TEST_F(VortEditDocument, AMapOnTheCommandLineOpensAtStart) {
  EXPECT_EQ(TVortEditor::MapFileArgument(
                {QStringLiteral("-noobjectpreview"), QStringLiteral("maps/a.vmp")}),
            QStringLiteral("maps/a.vmp"));
  EXPECT_EQ(TVortEditor::MapFileArgument({QStringLiteral("-noobjectpreview")}), QString());

  TMap map;
  SetMapSize(map, 7);
  map.Author = "Kommandozeile";
  SaveMap(map, folder.Map("start.vmp"));
  // A relative name means the folder the editor was started in.
  ASSERT_TRUE(QDir::setCurrent(Q(folder.Path())));
  TVortEditor::StartOptions options = Options();
  options.MapFile = QStringLiteral("maps/start.vmp");
  auto e = editortest::OpenEditor(options);
  ASSERT_TRUE(QTest::qWaitFor([&] { return CurrentMapFile == Q(folder.Map("start.vmp")); }, 5000));
  EXPECT_EQ(Map.Author, "Kommandozeile");
  EXPECT_EQ(e->MapAuthor->text(), QStringLiteral("Kommandozeile"));
  EXPECT_FALSE(e->Document().Modified());
  EXPECT_TRUE(messages.Shown().empty());

  // A map that cannot be read is reported; the editor starts with its own map.
  options.MapFile = Q(folder.Map("fehlt.vmp"));
  e = editortest::OpenEditor(options);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Shown().empty(); }, 5000));
  EXPECT_EQ(Map.Fields.size(), 21u);
  EXPECT_TRUE(CurrentMapFile.isEmpty());
}

TEST_F(VortEditDocument, AFailingAutosaveIsReportedOnceAndLeavesTheMap) {
  auto e = editortest::OpenEditor(Options());
  // The map's folder goes away after the map was saved there.
  const std::string gone = folder.Path() + "/weg";
  std::filesystem::create_directory(gone);
  messages.QueueAnswer(MessageResult::Ok);  // no start points
  dialogs.Choose(gone + "/karte.vmp");
  e->Speichernunter1->trigger();
  std::filesystem::remove_all(gone);
  messages.Clear();

  Change(*e);
  const TMap edited = Still(Map);
  e->Document().AutoSave();
  Change(*e);
  e->Document().AutoSave();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(
      messages.Shown()[0].text.startsWith(QStringLiteral("Die automatische Sicherung nach")))
      << messages.Shown()[0].text.toStdString();
  EXPECT_TRUE(e->Document().Modified());
  e->UndoAction->trigger();
  EXPECT_EQ(Still(Map), edited);
}
