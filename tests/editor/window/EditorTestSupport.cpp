/*
 * Opens the real editor window for tests, puts it into a known state and finds the pixels at which
 * to send it mouse events. OpenEditor creates the application, empties the process-wide state and
 * only then builds the window, since start-up fills that state again. SharedEditorTest keeps one
 * window for a whole suite and resets its camera, tools and palettes before each case. Its PointAt
 * goes through ProjectGroundPoint to a pixel, moves the mouse there and waits for a frame before
 * it compares SelectedField with the cell in Map. DialogAnswers replaces the file dialog handler
 * for as long as it lives.
 */
#include "tests/editor/window/EditorTestSupport.h"

#include "editor/window/VortEdit_ToolBar.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "game/FusewickModules.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/widgets/GuardedApplication.h"
#include "render/FusewickTextureManager.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListWidget>
#include <QMatrix4x4>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace editortest {

std::string AssetFolder() {
  const char* folder = std::getenv("VORT_BIN_DIR");
  // An unset and an empty variable are treated alike. The failure is not fatal, so the caller
  // carries on with an empty folder name.
  if (folder == nullptr || *folder == '\0') {
    ADD_FAILURE() << "VORT_BIN_DIR is not set";
    return std::string();
  }
  return folder;
}

void EnsureApplication() {
  // Kept for the whole test program; a pointer keeps them reachable for the leak checker.
  InitialiseModules();
  // Qt's application object refers to argc and argv for its whole life, so they are static and not
  // locals. The statics are set up on the first call only, while InitialiseModules runs on each.
  static int argc = 1;
  static char name[] = "test_editor";
  static char* argv[] = {name, nullptr};
  static auto* application = new platform::TGuardedApplication(argc, argv);
  (void)application;
}

void ResetProcessState() {
  // The registry's textures went with the last window's context; a fresh registry starts empty.
  render::TextureManager = std::make_unique<render::TTextureManager>();
  Models.clear();
  ModelNames.clear();
  Map = TMap();
  Game = TFusewickGame();
  // SelectedField points at a cell inside Map, so it must not outlive the map replaced above.
  SelectedField = nullptr;
  PickedName = -1;
  ShowObjects = false;
}

TVortEditor::StartOptions TestOptions(const std::string& programFolder,
                                      const QStringList& arguments) {
  // A file of each window's own: what one window remembers (its language, its tools) does not
  // reach the next unless a test hands the file on.
  static const testsupport::TempDir settingsFolder;
  static int windows = 0;
  TVortEditor::StartOptions options{programFolder, arguments};
  // The counter goes up before use, so the windows get VortEdit1.ini, VortEdit2.ini and so on in
  // one temporary folder.
  options.UserSettingsFile =
      QString::fromStdString(settingsFolder.File("VortEdit" + std::to_string(++windows) + ".ini"));
  options.AutoSaveIntervalMs = 0;
  return options;
}

std::unique_ptr<TVortEditor> OpenEditor(const std::string& programFolder,
                                        const QStringList& arguments, QSize size) {
  return OpenEditor(TestOptions(programFolder, arguments), size);
}

std::unique_ptr<TVortEditor> OpenEditor(TVortEditor::StartOptions options, QSize size) {
  // Qt needs the application object before the first widget is built.
  EnsureApplication();
  ResetProcessState();
  auto editor = std::make_unique<TVortEditor>(std::move(options));
  editor->resize(size);
  editor->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor->OpenGLViewWindow->isExposed(); }, 10000));
  // Without ViewRC the wait for frames is left out and the window is still returned.
  // SharedEditorTest::SetUp is where its absence fails a case.
  if (ViewRC) {
    EXPECT_TRUE(WaitFrames(*editor, 2));
  }
  // The textures and thumbnails made after the window came up.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->Loading(); }, 20000));
  return editor;
}

TMap PaletteStartMap(const TVortEditor& editor, std::int32_t n) {
  TMap map;
  SetMapSize(map, n);
  FillPlayfield(map, editor.TextureCaption(0), fieldtype::kFloor);
  FillBorder(map, editor.TextureCaption(1), fieldtype::kBlock);
  map.Background = editor.TextureCaption(0);
  return map;
}

void OpenStartPointsMap(TVortEditor& editor, const std::string& file,
                        const std::vector<TCellPos>& starts) {
  TMap map = PaletteStartMap(editor);
  map.Author = "Anna";
  // Special holds the player's number counted from 1, so the first cell given gets 1 and the
  // second 2. The cells have to lie on the 21 by 21 map, as the indices are not checked here.
  for (std::size_t i = 0; i < starts.size(); ++i) {
    map.Fields[static_cast<std::size_t>(starts[i].X)][static_cast<std::size_t>(starts[i].Z)]
        .Special = static_cast<std::uint8_t>(i + 1);
  }
  SaveMap(map, file);
  editor.Document().Open(QString::fromStdString(file));
  editor.SetLanguage(QStringLiteral("GER"));
}

bool WaitFrames(TVortEditor& editor, int frames, int timeoutMs) {
  // The target counts from the moment of the call, so frames drawn earlier do not satisfy the
  // wait.
  const std::int64_t target = editor.FrameCount() + frames;
  // The frame loop rests while nothing changes: each poll asks for another frame.
  return QTest::qWaitFor(
      [&] {
        editor.InvalidateView();
        return editor.FrameCount() >= target;
      },
      timeoutMs);
}

QPointF ProjectGroundPoint(TVortEditor& editor, float x, float z) {
  TOpenGLWindow& view = *editor.OpenGLViewWindow;
  const float width = static_cast<float>(view.DeviceWidth());
  const float height = static_cast<float>(view.DeviceHeight());
  // The map is drawn centred on the origin: for 21 cells, world coordinate 10.5 ends up at 0
  // before scrolling.
  const float half = static_cast<float>(Map.Fields.size()) / 2.0f;
  const TViewCamera camera = editor.ViewCamera();

  QMatrix4x4 projection;
  QMatrix4x4 modelView;
  float pivot = 0;  // the turn's axis goes through the ground point in the view's middle
  if (camera.TopDown) {
    // Half the number of cells that fit across: 1280 device pixels at 16 a cell give 40 on either
    // side.
    const float halfWidth = width / (2 * camera.CellPixels);
    const float halfHeight = height / (2 * camera.CellPixels);
    projection.ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 1.0f, 512.0f);
    modelView.translate(0.0f, 0.0f, -256.0f);
    modelView.rotate(90.0f, 1.0f, 0.0f, 0.0f);
  } else {
    projection.perspective(45.0f, width / height, 1.0f, 512.0f);
    modelView.translate(0.0f, -0.5f, -static_cast<float>(camera.Distance));
    modelView.rotate(static_cast<float>(camera.Tilt), 1.0f, 0.0f, 0.0f);
    // The eye's line, half a cell off the origin, meets the ground here: -0.5 at a tilt of 90
    // degrees, -1 at 30. A tilt of 0 would divide by zero.
    pivot = -0.5f / std::sin(static_cast<float>(camera.Tilt) * 3.14159265f / 180.0f);
  }
  // Matrix calls act on the point in reverse order: it is scrolled first, then moved so that the
  // pivot is the origin, turned, and moved back.
  modelView.translate(0.0f, 0.0f, pivot);
  modelView.rotate(camera.Turn, 0.0f, 1.0f, 0.0f);
  modelView.translate(0.0f, 0.0f, -pivot);
  modelView.translate(-half + camera.ScrollX, 0.0f, -half + camera.ScrollZ);
  const QVector4D clip = projection * modelView * QVector4D(x, 0.0f, z, 1.0f);
  const float ndcX = clip.x() / clip.w();
  const float ndcY = clip.y() / clip.w();
  const qreal ratio = view.devicePixelRatio();
  // The projection works in device pixels, but Qt's mouse events take logical ones, hence the
  // division by the ratio.
  return QPointF((ndcX + 1.0f) / 2.0f * width / ratio, (1.0f - ndcY) / 2.0f * height / ratio);
}

// The fixture owns the window through a raw static pointer that all derived suites share. This
// works because suites run one after another and TearDownTestSuite deletes the window.
void SharedEditorTest::SetUpTestSuite() { sEditor = OpenEditor().release(); }

void SharedEditorTest::TearDownTestSuite() {
  delete sEditor;
  sEditor = nullptr;
}

void SharedEditorTest::SetUp() {
  ASSERT_NE(sEditor, nullptr);
  ASSERT_TRUE(ViewRC);
  TVortEditor& e = editor();
  // A case that ended in the middle of a press leaves a button down. The releases come first, so
  // that whatever they set off is overwritten by the resets below.
  QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseRelease(view(), Qt::RightButton, {}, QPoint(1, 1));
  TVortEditorTestAccess::CameraDistance(e) = 40;
  CameraTilt = 90;
  TVortEditorTestAccess::ScrollX(e) = 0;
  TVortEditorTestAccess::ScrollZ(e) = 0;
  e.SetTopDown(false);
  e.FaceNorth();
  e.SetFieldTypesShown(false);
  e.Tools().SetObjectMode(false);
  PaintActive = false;
  RightButtonDown = false;
  e.TextureListView->setCurrentRow(0);
  e.ObjectList->setCurrentRow(0);
  e.FieldTypeButtons->button(0)->setChecked(true);
  // A text box focused by an earlier case would keep the keys from the view.
  if (QWidget* focus = QApplication::focusWidget()) {
    focus->clearFocus();
  }
  // The brush of one cell, no symmetry, no grid, nothing selected or being pasted; the bomb for
  // the item tool.
  TToolBar& tools = e.ToolBar();
  // The item goes before the tool, because choosing an item makes the item tool the active one.
  // The next line then returns to the first tool of the bar.
  tools.ItemActions[0]->trigger();
  tools.ToolActions[0]->trigger();
  tools.SizeActions[0]->trigger();
  tools.SymmetryActions[0]->trigger();
  tools.CancelAction->trigger();
  // The action toggles, so triggering it unconditionally would switch the grid on in every second
  // case.
  if (tools.GridAction->isChecked()) {
    tools.GridAction->trigger();
  }
  SetUpCase();
  // A failed ASSERT only leaves SetUpCase itself, so its outcome has to be asked for here.
  if (HasFatalFailure()) {
    return;
  }
  ASSERT_TRUE(WaitFrames(e, 1));
}

QPoint SharedEditorTest::CellCentre(int x, int z) {
  return ProjectGroundPoint(editor(), static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f)
      .toPoint();
}

// The asserts leave only this helper, so a calling test runs on after a failure unless it checks
// for one. The frame has to come before the comparison because SelectedField is updated by
// drawing.
void SharedEditorTest::PointAt(int x, int z) {
  QTest::mouseMove(view(), CellCentre(x, z));
  ASSERT_TRUE(WaitFrames(editor(), 1));
  ASSERT_EQ(SelectedField, &FieldAt(Map, x, z));
}

DialogAnswers::DialogAnswers() {
  // The handler captures this object's address, so the object must stay where it is until the
  // destructor puts the previous handler back.
  mPrevious = SetFileDialogHandler([this](QFileDialog& dialog) -> std::optional<QString> {
    // The dialog is noted before an answer is sought, so cancelled ones are listed as well.
    mShown.push_back({dialog.windowTitle(), dialog.directory().absolutePath()});
    if (mAnswers.empty()) {
      return std::nullopt;
    }
    std::optional<QString> answer = mAnswers.front();
    mAnswers.pop_front();
    return answer;
  });
}

DialogAnswers::~DialogAnswers() { SetFileDialogHandler(std::move(mPrevious)); }

}  // namespace editortest
