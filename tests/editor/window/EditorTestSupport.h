#pragma once

// Drives the real main window under an X server: one application for the test program, the
// window opened on the asset folder beside the built programs (env VORT_BIN_DIR), and waits for
// frames of its loop.

#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "tests/editor/document/MapFixtures.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reaches the main window's private fields.
struct TVortEditorTestAccess {
  static int& CameraDistance(TVortEditor& editor) { return editor.CameraDistance; }
  static bool ObjectMode(const TVortEditor& editor) { return editor.Tools().State().ObjectMode; }
  static float& ScrollX(TVortEditor& editor) { return editor.ScrollX; }
  static float& ScrollZ(TVortEditor& editor) { return editor.ScrollZ; }
  static QString& Language(TVortEditor& editor) { return editor.Language; }
  static QString MapsFolder(const TVortEditor& editor) { return editor.MapsFolder(); }
};

namespace editortest {

// The program's folder with the default assets; the test fails when it is not set.
std::string AssetFolder();

// Creates the application object and the program's modules once for the whole test program.
void EnsureApplication();

// Empties what a start-up fills process-wide (textures, models, map), so that each window starts
// as the program does.
void ResetProcessState();

// Start options of a test window: the user settings in a fresh file of the test program's own, and
// no autosave unless a test asks for it.
TVortEditor::StartOptions TestOptions(const std::string& programFolder = AssetFolder(),
                                      const QStringList& arguments = {});

// Opens the window at a fixed size, shown and exposed, with a few frames drawn and what start-up
// left to make after the window came up made.
std::unique_ptr<TVortEditor> OpenEditor(const std::string& programFolder = AssetFolder(),
                                        const QStringList& arguments = {},
                                        QSize size = {1280, 720});
std::unique_ptr<TVortEditor> OpenEditor(TVortEditor::StartOptions options,
                                        QSize size = {1280, 720});

// The map the window starts with, of `n` by `n` cells: border blocks of the palette's second
// texture around floor and background of its first.
TMap PaletteStartMap(const TVortEditor& editor, std::int32_t n = 21);
// The same map of 21 cells by an author, saved to `file` and opened, with a start point for each
// player on the cells given in the players' order; the window speaks German.
void OpenStartPointsMap(TVortEditor& editor, const std::string& file,
                        const std::vector<TCellPos>& starts);

// Processes events until `frames` more frames have been drawn; false on time-out.
bool WaitFrames(TVortEditor& editor, int frames = 2, int timeoutMs = 20000);

// The view's window position (logical pixels) of world point (x, 0, z) under the current camera,
// computed from the camera's definition independently of the GL code.
QPointF ProjectGroundPoint(TVortEditor& editor, float x, float z);

// One window for all cases of a suite. Each case starts with the buttons up and the camera, the
// tool mode and the palette selections as the window opened them; the map is the suite's business.
class SharedEditorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Puts the shared state back, then runs the suite's own SetUpCase and waits for a frame.
  void SetUp() final;
  virtual void SetUpCase() {}

  static TVortEditor& editor() { return *sEditor; }
  static TOpenGLWindow* view() { return sEditor->OpenGLViewWindow; }
  // Window position of a cell's centre under the current camera.
  static QPoint CellCentre(int x, int z);
  // Points at a cell as the pick does, and waits until the renderer has published it.
  static void PointAt(int x, int z);

 private:
  static inline TVortEditor* sEditor = nullptr;
};

// Answers the map dialogs from a queue (nothing queued: cancelled) and notes what each showed.
class DialogAnswers {
 public:
  DialogAnswers();
  ~DialogAnswers();
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  void Choose(const std::string& path) { mAnswers.push_back(QString::fromStdString(path)); }
  void Cancel() { mAnswers.push_back(std::nullopt); }
  struct Shown {
    QString title;
    QString folder;
  };
  const std::vector<Shown>& Dialogs() const { return mShown; }

 private:
  std::deque<std::optional<QString>> mAnswers;
  std::vector<Shown> mShown;
  FileDialogHandler mPrevious;
};

}  // namespace editortest
