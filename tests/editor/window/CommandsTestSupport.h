#pragma once

// The commands' window tests: one window on the start map, its effect boxes cleared, German, and
// the shell's "open" recorded.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/window/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "platform/Shell.h"
#include "render/FusewickFX.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QUrl>

#include <vector>

namespace editortest {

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

// Each case starts on the window's start map with no file, the effect boxes cleared, in German.
class StartMapTest : public SharedEditorTest {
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

}  // namespace editortest
