// The palettes' search, their tips of use and their "select all" and "replace everywhere", driven
// through the real window on a pack with a user's folder beside it.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_ChoiceDialog.h"
#include "editor/window/VortEdit_LiveContent.h"
#include "editor/window/VortEdit_PaletteSearch.h"
#include "game/FusewickGlobal.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The captions a palette shows, in their order.
std::vector<std::string> Shown(const QListWidget& list) {
  std::vector<std::string> shown;
  for (int row = 0; row < list.count(); ++row) {
    if (!list.item(row)->isHidden()) {
      shown.push_back(list.item(row)->data(Qt::UserRole).toByteArray().toStdString());
    }
  }
  return shown;
}

// A pack of four palette textures and two models, and a user's folder with a texture and a model
// of its own.
class PaletteWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sPack = new testsupport::TempDir();
    sUser = new testsupport::TempDir();
    const std::string assets = editortest::AssetFolder();
    const std::string jpeg = assets + "/textures/01_grass.jpg";
    const std::string model = assets + "/3ds/objekte/" + FirstModel(assets);
    const auto copy = [](const std::string& from, const std::string& to) {
      std::filesystem::create_directories(std::filesystem::path(to).parent_path());
      std::filesystem::copy_file(from, to);
    };
    for (const char* name : {"02_stonewall", "brick_wall", "grass", "sand"}) {
      copy(jpeg, sPack->File("textures/" + std::string(name) + ".jpg"));
    }
    // The game's folder has every texture folder.
    std::filesystem::create_directories(sPack->File("textures/objekte"));
    std::filesystem::create_directories(sPack->File("textures/special/caustics"));
    copy(model, sPack->File("3ds/objekte/barrel.3ds"));
    copy(model, sPack->File("3ds/objekte/tree.3ds"));
    copy(jpeg, sUser->File("textures/moss_wall.jpg"));
    sJpeg = jpeg;
    sModel = model;
    copy(model, sUser->File("3ds/objekte/my_tree.3ds"));
    TVortEditor::StartOptions options = editortest::TestOptions(sPack->Path());
    options.AssetFolders = {sPack->Path(), sUser->Path()};
    sEditor = editortest::OpenEditor(std::move(options)).release();
  }

  static void TearDownTestSuite() {
    delete sEditor;
    delete sUser;
    delete sPack;
  }

  static std::string FirstModel(const std::string& assets) {
    for (const auto& entry : std::filesystem::directory_iterator(assets + "/3ds/objekte")) {
      return entry.path().filename().string();
    }
    return {};
  }

  // Asks for the tip over `widget` at `position`, as the pointer resting there does.
  static QString TipAt(QWidget* widget, QPoint position) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::text();
  }

  static TVortEditor& editor() { return *sEditor; }

  static void Copy(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  }
  static bool Lists(const QListWidget& list, const std::string& name) {
    for (int row = 0; row < list.count(); ++row) {
      if (list.item(row)->data(Qt::UserRole).toByteArray().toStdString() == name) {
        return true;
      }
    }
    return false;
  }

  static inline testsupport::TempDir* sPack = nullptr;
  static inline testsupport::TempDir* sUser = nullptr;
  static inline TVortEditor* sEditor = nullptr;
  static inline std::string sJpeg;
  static inline std::string sModel;
};

TEST_F(PaletteWindowTest, TheSearchShowsWhatMatchesEveryWordFromTheChosenFolders) {
  TVortEditor& e = editor();
  QListWidget& textures = *e.TextureListView;
  const std::vector<std::string> all = {"02_stonewall", "brick_wall", "grass", "sand", "moss_wall"};
  ASSERT_EQ(Shown(textures), all);
  const struct {
    const char* search;
    int source;  // all, pack, own
    std::vector<std::string> textures;
    std::vector<std::string> objects;
  } cases[] = {
      {"wall", 0, {"02_stonewall", "brick_wall", "moss_wall"}, {}},
      {"WALL st", 0, {"02_stonewall"}, {}},
      {"tree", 0, {}, {"my_tree.3ds", "tree.3ds"}},
      {"", 2, {"moss_wall"}, {"my_tree.3ds"}},
      {"wall", 1, {"02_stonewall", "brick_wall"}, {}},
      {"", 0, all, {"barrel.3ds", "my_tree.3ds", "tree.3ds"}},
  };
  e.TextureListView->setCurrentRow(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    for (TPaletteSearch* search : {e.TextureSearch, e.ObjectSearch}) {
      search->SearchBox()->setText(QString::fromUtf8(c.search));
      search->SourceBox()->setCurrentIndex(c.source);
    }
    EXPECT_EQ(Shown(textures), c.textures);
    EXPECT_EQ(Shown(*e.ObjectList), c.objects);
    // What is chosen stays chosen, shown or not.
    EXPECT_EQ(e.SelectedTexture(), "grass");
  }
}

TEST_F(PaletteWindowTest, TipsOrderAndMenusKnowHowManyCellsUseAnEntry) {
  TVortEditor& e = editor();
  TMapDocument& document = e.Document();
  // The start map: 80 border cells of the second texture around 361 of the first.
  ASSERT_EQ(e.TextureCaption(0), "02_stonewall");
  ASSERT_EQ(e.TextureCaption(1), "brick_wall");
  QListWidget& textures = *e.TextureListView;
  const QRect brick = textures.visualItemRect(textures.item(1));
  EXPECT_EQ(TipAt(textures.viewport(), brick.center()), QStringLiteral("brick_wall: 80 Zellen"));
  EXPECT_EQ(TipAt(e.FieldTypeButtons->button(0), {2, 2}), QStringLiteral("Boden: 361 Zellen"));

  // Select all: the selection tool's selection, exactly the border.
  textures.setCurrentRow(1);
  e.findChild<QAction*>(QStringLiteral("SelectAllTexture"))->trigger();
  ASSERT_TRUE(e.Tools().State().Selection);
  EXPECT_EQ(e.Tools().State().Selection->Count(), 80u);
  EXPECT_FALSE(e.Tools().State().Selection->IsRectangle());
  EXPECT_EQ(e.Tools().Chosen().Info().Id, std::string("ToolSelect"));

  // Replace everywhere: the question offers the other textures; one step, undone exactly.
  const TMap before = document.Map();
  QStringList offered;
  const ChoiceHandler previous =
      SetChoiceHandler([&](QWidget*, const TChoiceQuestion& question) -> std::optional<int> {
        offered = question.Items;
        return static_cast<int>(question.Items.indexOf(QStringLiteral("sand")));
      });
  e.findChild<QAction*>(QStringLiteral("ReplaceTexture"))->trigger();
  SetChoiceHandler(previous);
  EXPECT_EQ(offered, (QStringList{QStringLiteral("02_stonewall"), QStringLiteral("grass"),
                                  QStringLiteral("sand"), QStringLiteral("moss_wall")}));
  EXPECT_EQ(FieldAt(document.Map(), 0, 0).Texture, "sand");
  EXPECT_EQ(TipAt(textures.viewport(), brick.center()), QStringLiteral("brick_wall: 0 Zellen"));
  // Sorted by use, the most used lead, equal use keeps the folders' order; and back.
  e.TextureSearch->OrderBox()->setCurrentIndex(1);
  EXPECT_EQ(Shown(textures),
            (std::vector<std::string>{"02_stonewall", "sand", "brick_wall", "grass", "moss_wall"}));
  e.TextureSearch->OrderBox()->setCurrentIndex(0);
  EXPECT_EQ(Shown(textures)[1], "brick_wall");
  e.UndoClick();
  EXPECT_EQ(document.Map(), before);

  // A cancelled question changes nothing.
  const ChoiceHandler cancel = SetChoiceHandler(
      [](QWidget*, const TChoiceQuestion&) -> std::optional<int> { return std::nullopt; });
  const int steps = document.StepCount();
  e.findChild<QAction*>(QStringLiteral("ReplaceFieldType"))->trigger();
  SetChoiceHandler(cancel);
  EXPECT_EQ(document.StepCount(), steps);
}

TEST_F(PaletteWindowTest, TheUsersFilesAppearChangeAndGoWhileTheEditorRuns) {
  TVortEditor& e = editor();
  ASSERT_NE(e.findChild<TLiveContent*>(), nullptr);
  const std::vector<std::string> loaded = render::TextureManager->Names();
  // Placed before its file is there: no model yet.
  e.Document().PlaceObject(TSymmetry::Off, {5, 5}, "late.3ds");
  ASSERT_EQ(FindModel("late.3ds"), -1);
  e.TextureListView->setCurrentRow(2);

  testsupport::MessageRecorder messages;
  Copy(sJpeg, sUser->File("textures/new_wall.jpg"));
  Copy(sModel, sUser->File("3ds/objekte/late.3ds"));
  Copy(sJpeg, sUser->File("textures/15_odd.jpeg"));
  testsupport::WriteFileBytes(sUser->File("textures/14_moss.png"), "\x89PNG\r\n\x1a\n....");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Lists(*e.TextureListView, "new_wall") && Lists(*e.ObjectList, "late.3ds"); },
      10000));
  // The pack's entries keep their places; the new ones come after them.
  const std::vector<std::string>& names = render::TextureManager->Names();
  EXPECT_EQ(std::vector<std::string>(names.begin(),
                                     names.begin() + static_cast<std::ptrdiff_t>(loaded.size())),
            loaded);
  EXPECT_GE(render::TextureManager->Find("new_wall"), loaded.size());
  EXPECT_NE(render::TextureManager->TextureOf("new_wall").value_or(0), 0u);
  EXPECT_GE(FindModel("late.3ds"), 0);
  EXPECT_EQ(e.SelectedTexture(), "grass");  // the palette keeps the user's choice
  const std::int64_t frames = e.FrameCount();
  EXPECT_TRUE(editortest::WaitFrames(e, 1));
  EXPECT_GT(e.FrameCount(), frames);
  // The pictures the game does not read, in one notice.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("14_moss.png: PNG")));
  EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("15_odd.jpeg: JPEG")));

  std::filesystem::remove(sUser->File("textures/new_wall.jpg"));
  std::filesystem::remove(sUser->File("3ds/objekte/late.3ds"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !Lists(*e.TextureListView, "new_wall") && !Lists(*e.ObjectList, "late.3ds"); },
      10000));
  EXPECT_EQ(render::TextureManager->Find("new_wall"), std::nullopt);
  EXPECT_EQ(FindModel("late.3ds"), -1);
  EXPECT_EQ(messages.Shown().size(), 1u);  // each picture is named once
}

}  // namespace
