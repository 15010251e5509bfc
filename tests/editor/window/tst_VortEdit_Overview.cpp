// The overview in the real window: F10 shows it, a click on its picture takes the main view to
// the cell under the pointer, and the picture follows the palette's pictures that come late.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/document/OverviewPicture.h"
#include "editor/window/VortEdit_OverviewPanel.h"
#include "game/Camera.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class VortEditOverview : public editortest::SharedEditorTest {};

TEST_F(VortEditOverview, AClickOnThePictureMovesTheViewToThatCell) {
  TVortEditor& e = editor();
  TOverviewPanel& overview = *e.FindPanel<TOverviewPanel>();
  ASSERT_FALSE(overview.isVisible());
  // Shortcuts reach only the active window, which another program on the display may have taken.
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  QTest::keyClick(view(), Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overview.PictureView));
  ASSERT_TRUE(editortest::WaitFrames(e));
  const QImage& image = overview.Picture().Image();
  ASSERT_FALSE(image.isNull());

  // The picture sits stretched and centred in its widget.
  const QWidget& view = *overview.PictureView;
  const double scale =
      std::min(view.width() / double(image.width()), view.height() / double(image.height()));
  const QPointF origin((view.width() - image.width() * scale) / 2,
                       (view.height() - image.height() * scale) / 2);
  const double cellPixels = image.width() / double(e.Document().MapSize()) * scale;
  const TViewCamera before = e.ViewCamera();
  const QPointF at = origin + QPointF(4.5, 15.5) * cellPixels;
  QTest::mouseClick(overview.PictureView, Qt::LeftButton, {}, at.toPoint());
  EXPECT_EQ(e.ViewCamera(), CameraCentredOn(before, e.Document().MapSize(), 4, 15));
  overview.hide();
}

TEST_F(VortEditOverview, ThePictureTakesThePalettesColoursOnceTheyHaveCome) {
  TVortEditor& e = editor();
  // The palette's pictures arrive after the window does: shown before them, the overview draws
  // without them and must draw again once they are all there.
  bool came = false;
  const TPanelHost host{e.Document(), e.Captions(), e, e.Tools(),
                        [&] { return came ? e.TexturePictures() : TTexturePictures(); }};
  TOverviewPanel overview(host);
  overview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
  const QImage without = overview.Picture().Image();
  came = true;
  overview.FollowPalette();
  TOverviewPicture expected;
  expected.Draw(e.Document().Map(), e.TexturePictures(), without.width());
  EXPECT_NE(overview.Picture().Image(), without);
  EXPECT_EQ(overview.Picture().Image(), expected.Image());
}

}  // namespace
