// The turned and the top-down view and the field-type overlay through the real window: the keys
// and the middle button turn the view, the pick, painting and the status bar follow it, the
// top-down view goes back to the perspective view as it was, and north and a switched-off overlay
// show the picture as before.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/window/VortEdit_StatusLine.h"
#include "editor/window/VortEdit_ViewMenu.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using Access = TVortEditorTestAccess;

namespace {

class VortEditViews : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TVortEditor& e = editor();
    Map.Mirror = false;
    SetMapSize(Map, 0);
    SetMapSize(Map, 21);
    FillPlayfield(Map, e.TextureCaption(0), 0);
    FillBorder(Map, e.TextureCaption(1), 1);
    FieldAt(Map, 5, 5).FieldType = fieldtype::kBombable;
    FieldAt(Map, 7, 12).FieldType = fieldtype::kBlock;  // no water: its surface moves
    FieldAt(Map, 14, 9).FieldType = fieldtype::kEmpty;
    e.SetLanguage(QStringLiteral("GER"));
    e.TextureListView->setCurrentRow(e.TextureListView->count() > 2 ? 2 : 0);
    e.FieldTypeButtons->button(fieldtype::kWater)->setChecked(true);
  }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(view(), static_cast<Qt::Key>(key), modifiers);
  }
  static QImage Picture() {
    EXPECT_TRUE(editortest::WaitFrames(editor(), 3));
    return view()->screen()->grabWindow(view()->winId()).toImage();
  }
  static float Turn() { return editor().ViewCamera().Turn; }
  // Each cell pointed at is the cell picked and named in the status bar, and a click paints it.
  static void PickAndPaint(const char* where) {
    for (const auto& [x, z] : {std::pair{3, 4}, std::pair{11, 16}, std::pair{17, 2}}) {
      SCOPED_TRACE(where);
      PointAt(x, z);
      EXPECT_TRUE(editor().StatusLine().CellLabel->text().startsWith(
          QStringLiteral("Feld %1, %2:").arg(x).arg(z)))
          << editor().StatusLine().CellLabel->text().toStdString();
      QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(x, z));
      EXPECT_EQ(FieldAt(Map, x, z).FieldType, fieldtype::kWater) << x << "," << z;
    }
  }
};

TEST_F(VortEditViews, KeysAndTheMiddleButtonTurnTheViewAndTheToolsFollowIt) {
  const QImage north = Picture();
  Key(Qt::Key_E);
  EXPECT_EQ(Turn(), 90);
  EXPECT_NE(Picture(), north);
  Key(Qt::Key_Q);
  Key(Qt::Key_Q);
  EXPECT_EQ(Turn(), 270);
  Key(Qt::Key_E, Qt::ShiftModifier);
  EXPECT_EQ(Turn(), 285);
  Key(Qt::Key_E);  // on to the next quarter
  EXPECT_EQ(Turn(), 0);
  Key(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_EQ(Turn(), 345);
  Key(Qt::Key_N);
  EXPECT_EQ(Turn(), 0);
  EXPECT_EQ(Picture(), north) << "north is the picture it always was";

  // The middle button dragged sideways turns freely, half a degree a pixel.
  const QPoint from(view()->width() / 2, view()->height() / 2);
  QTest::mousePress(view(), Qt::MiddleButton, {}, from);
  QTest::mouseMove(view(), from + QPoint(74, 30));
  QTest::mouseRelease(view(), Qt::MiddleButton, {}, from + QPoint(74, 30));
  EXPECT_EQ(Turn(), 37);
  QTest::mouseMove(view(), from);
  EXPECT_EQ(Turn(), 37) << "only while the button is held";
  PickAndPaint("turned by 37 degrees");
  editor().TurnView(143);
  PickAndPaint("turned by 180 degrees");
}

TEST_F(VortEditViews, TopDownViewWorksWithTheToolsAndGoesBackToThePerspectiveAsItWas) {
  Access::CameraDistance(editor()) = 30;
  CameraTilt = 60;
  Access::ScrollX(editor()) = 1.5f;
  editor().TurnView(90);
  const TViewCamera perspective = editor().ViewCamera();
  Key(Qt::Key_D);
  ASSERT_TRUE(editor().TopDown());
  EXPECT_TRUE(editor().ViewMenu().TopDownAction->isChecked());
  const TViewCamera above = editor().ViewCamera();
  EXPECT_TRUE(above.TopDown);
  EXPECT_EQ(above.Turn, 90);
  PickAndPaint("from above, turned");
  editor().FaceNorth();
  PickAndPaint("from above");

  // The wheel changes the cell size.
  const float cells = editor().ViewCamera().CellPixels;
  QWheelEvent notch(QPointF(view()->width() / 2.0, view()->height() / 2.0),
                    view()->mapToGlobal(QPointF(view()->width() / 2.0, view()->height() / 2.0)),
                    QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QCoreApplication::sendEvent(view(), &notch);
  EXPECT_FLOAT_EQ(editor().ViewCamera().CellPixels, cells * 1.25f);

  editor().TurnView(90);
  Key(Qt::Key_D);
  EXPECT_FALSE(editor().TopDown());
  EXPECT_EQ(editor().ViewCamera(), perspective);
}

TEST_F(VortEditViews, FieldTypesAreTintedWithALegendAndThePictureIsAsBeforeWhenOff) {
  QTest::mouseMove(view(), QPoint(2, 2));
  const QImage plain = Picture();
  QLabel* legend = editor().findChild<QLabel*>(QStringLiteral("FieldTypeLegend"));
  ASSERT_NE(legend, nullptr);
  EXPECT_FALSE(legend->isVisible());
  Key(Qt::Key_F6);
  EXPECT_TRUE(editor().FieldTypesShown());
  const QImage tinted = Picture();
  EXPECT_NE(tinted, plain);
  EXPECT_TRUE(legend->isVisible());
  for (const char* name : {"Block", "Sprengbar", "Wasserfläche", "Leer"}) {
    EXPECT_TRUE(legend->text().contains(QString::fromUtf8(name))) << name;
  }
  editor().SetLanguage(QStringLiteral("ENG"));
  EXPECT_TRUE(legend->text().contains(QStringLiteral("Explodable")));
  // The tints differ where the field types stand: a hole, a block and a floor cell.
  const auto colour = [&](const QImage& image, int x, int z) {
    const QPoint at = CellCentre(x, z) * view()->devicePixelRatio();
    return image.pixel(at);
  };
  EXPECT_NE(colour(tinted, 14, 9), colour(plain, 14, 9));
  EXPECT_NE(colour(tinted, 7, 12), colour(plain, 7, 12));
  EXPECT_EQ(colour(tinted, 10, 10), colour(plain, 10, 10));
  Key(Qt::Key_F6);
  EXPECT_FALSE(legend->isVisible());
  EXPECT_EQ(Picture(), plain);
}

}  // namespace
