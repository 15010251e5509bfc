// The main view driven like a user does: zoom, tilt, drag scrolling, the view toggles, the pick,
// painting and placing objects.

#include "tests/editor/window/EditorTestSupport.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "game/SceneRenderer.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string_view>

using Access = TVortEditorTestAccess;

namespace {

// Sends wheel, key and mouse events to the shared editor and checks the camera values, map cells
// and globals they change. SetUpCase gives the tests a 21 by 21 map whose playfield has field type
// 0, and several tests count on starting at distance 40 and tilt 90. A pointer move updates the
// pick at once, but the marked cell and the painting follow with the drawn frames, so those tests
// wait for frames between steps. Since the map and the view flags are globals, tests put back what
// they switch.
class VortEditView : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TVortEditor& e = editor();
    Map.Mirror = false;
    ShowObjects = true;
    Game.Shadows = true;
    // Going through size 0 leaves no old cells for the second call to build on, so objects and
    // specials set by an earlier test do not carry over.
    SetMapSize(Map, 0);
    SetMapSize(Map, 21);
    FillPlayfield(Map, e.TextureCaption(0), 0);
    FillBorder(Map, e.TextureCaption(1), 1);
  }

  // Returns a copy for the expectations; tests that set the distance assign through
  // Access::CameraDistance itself.
  static int Distance() { return Access::CameraDistance(editor()); }

  // A wheel notch at a point of the top-level window, delivered the way the window system does.
  static bool Wheel(QWindow* window, QPoint position, int delta) {
    // Only the angle delta is filled in, where 120 is one whole notch; the pixel delta stays empty
    // as with an ordinary mouse wheel.
    QWheelEvent event(position, window->mapToGlobal(position), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the distance can be checked straight after the call.
    QCoreApplication::sendEvent(window, &event);
    return event.isAccepted();
  }

  // Returns a reference into the map, so tests can prepare a cell through it as well as read it.
  static TFieldType& Cell(int x, int z) { return FieldAt(Map, x, z); }
};

TEST_F(VortEditView, WheelZoomsInsideTheViewWithinItsLimits) {
  const QPoint inside(view()->width() / 2, view()->height() / 2);
  // Each notch changes the distance by 5: 40 + 12 * 5 = 100, exactly the upper limit, so the next
  // notch shows the clamp.
  for (int i = 0; i < 12; ++i) {
    Wheel(view(), inside, -120);
  }
  EXPECT_EQ(Distance(), 100);
  Wheel(view(), inside, -120);
  EXPECT_EQ(Distance(), 100);

  Access::CameraDistance(editor()) = 40;
  // Seven notches the other way take 40 down to 5, the lower limit.
  for (int i = 0; i < 7; ++i) {
    Wheel(view(), inside, 120);
  }
  EXPECT_EQ(Distance(), 5);
  Wheel(view(), inside, 120);
  EXPECT_EQ(Distance(), 5);

  // A fine wheel zooms once per whole notch.
  Access::CameraDistance(editor()) = 40;
  // Four half notches add up to two whole ones: 40 + 2 * 5 = 50. Dropping the halves would leave
  // 40, and counting each as a notch would give 60.
  for (int i = 0; i < 4; ++i) {
    Wheel(view(), inside, -60);
  }
  EXPECT_EQ(Distance(), 50);
}

TEST_F(VortEditView, WheelOverOtherControlsOrOnTheViewsEdgeDoesNotZoom) {
  QWindow* top = editor().windowHandle();
  const QWidget* const others[] = {editor().Panel1, editor().TextureListView,
                                   editor().FieldTypeRadio};
  for (const QWidget* other : others) {
    const QPoint centre = other->mapTo(&editor(), other->rect().center());
    // One notch out and two in do not cancel out: if the view took them, the distance would go 40,
    // 45, 40, 35.
    Wheel(top, centre, -120);
    Wheel(top, centre, 120);
    Wheel(top, centre, 120);
    EXPECT_EQ(Distance(), 40) << other->objectName().toStdString();
  }
  // Strictly inside: the view's first column and row do not count.
  Wheel(view(), QPoint(0, view()->height() / 2), -120);
  // Both edge notches go the same way, so they would add up to 50 if they counted.
  Wheel(view(), QPoint(view()->width() / 2, 0), -120);
  EXPECT_EQ(Distance(), 40);
}

TEST_F(VortEditView, KeypadPlusAndMinusZoomWhileThePointerIsOverTheView) {
  QWindow* top = editor().windowHandle();
  // A key event carries no pointer position, so the view has to have seen the pointer inside it
  // before the keypad keys can zoom.
  QTest::mouseMove(view(), QPoint(view()->width() / 2, view()->height() / 2));
  // Twelve steps reach 100 from 40 and the thirteenth must be held at the limit.
  for (int i = 0; i < 13; ++i) {
    QTest::keyClick(top, Qt::Key_Plus, Qt::KeypadModifier);
  }
  EXPECT_EQ(Distance(), 100);
  // Nineteen steps of 5 lead from 100 to 5; the twentieth checks the lower limit.
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(top, Qt::Key_Minus, Qt::KeypadModifier);
  }
  EXPECT_EQ(Distance(), 5);

  // The main keyboard's plus and minus do nothing.
  QTest::keyClick(top, Qt::Key_Plus);
  QTest::keyClick(top, Qt::Key_Minus);
  EXPECT_EQ(Distance(), 5);

  // The last position over the view is on its edge: not inside.
  QTest::mouseMove(view(), QPoint(0, view()->height() / 2));
  QTest::keyClick(top, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Distance(), 5);
}

TEST_F(VortEditView, PageKeysTiltBetweenTenAndNinetyDegrees) {
  QWindow* top = editor().windowHandle();
  // Steps of 10 degrees: eight lead from 90 to 10, and the press after the loop must change
  // nothing.
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(top, Qt::Key_PageDown);
  }
  EXPECT_EQ(CameraTilt, 10);
  QTest::keyClick(top, Qt::Key_PageDown);
  EXPECT_EQ(CameraTilt, 10);
  // Eight presses already reach 90 from 10, so the ninth tests the upper limit.
  for (int i = 0; i < 9; ++i) {
    QTest::keyClick(top, Qt::Key_PageUp);
  }
  EXPECT_EQ(CameraTilt, 90);
}

TEST_F(VortEditView, RightDragScrollsPerTickByTheDistanceFromTheAnchor) {
  // With the timer stopped, scrolling advances only through the direct MouseScrollTimer calls,
  // which makes the number of ticks exact.
  editor().MouseScroll->stop();
  const QPoint anchor(300, 300);
  QTest::mouseMove(view(), anchor);
  // A tick with no button held moves the anchor to the pointer, so the press starts with an offset
  // of zero.
  editor().MouseScrollTimer();
  QTest::mousePress(view(), Qt::RightButton, {}, anchor);

  QTest::mouseMove(view(), anchor + QPoint(100, 0));
  editor().MouseScrollTimer();
  // 100 pixels to the right give -0.7 per tick, which is 0.007 per pixel.
  EXPECT_NEAR(Access::ScrollX(editor()), -0.7f, 1e-5);
  EXPECT_FLOAT_EQ(Access::ScrollZ(editor()), 0.0f);
  EXPECT_EQ(view()->cursor().shape(), Qt::SizeAllCursor);
  // The pointer has not moved, yet the tick adds another -0.7: the offset from the anchor acts as
  // a speed, not as a distance already used up.
  editor().MouseScrollTimer();
  EXPECT_NEAR(Access::ScrollX(editor()), -1.4f, 1e-5);

  // The pointer is now straight above the anchor, so the horizontal offset is zero and X stays at
  // -1.4 while Z starts to move.
  QTest::mouseMove(view(), anchor - QPoint(0, 100));
  editor().MouseScrollTimer();
  EXPECT_NEAR(Access::ScrollX(editor()), -1.4f, 1e-5);
  EXPECT_NEAR(Access::ScrollZ(editor()), 0.7f, 1e-5);

  // Released: the anchor follows the pointer and the cursor returns.
  QTest::mouseRelease(view(), Qt::RightButton, {}, anchor - QPoint(0, 100));
  editor().MouseScrollTimer();
  EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(ScrollAnchorY, anchor.y() - 100);
  // One more tick after the release must add nothing, as anchor and pointer now coincide.
  editor().MouseScrollTimer();
  EXPECT_NEAR(Access::ScrollZ(editor()), 0.7f, 1e-5);

  // Home brings the map back.
  QTest::keyClick(editor().windowHandle(), Qt::Key_Home);
  EXPECT_EQ(Access::ScrollX(editor()), 0.0f);
  EXPECT_EQ(Access::ScrollZ(editor()), 0.0f);
  // The editor is shared, so later tests need the timer running again.
  editor().MouseScroll->start();
}

TEST_F(VortEditView, LetterKeysToggleTheViewUnlessATextBoxTypesThem) {
  QWindow* top = editor().windowHandle();
  // Pointers to the flags let one loop press each key and watch the very global it switches.
  const struct {
    char key;
    bool* flag;
  } toggles[] = {{'m', &Map.Mirror}, {'o', &ShowObjects}, {'s', &Game.Shadows}};
  for (const auto& toggle : toggles) {
    const bool before = *toggle.flag;
    QTest::keyClick(top, toggle.key);
    EXPECT_EQ(*toggle.flag, !before) << toggle.key;
    // The second press proves a toggle and also restores the value for the checks below.
    QTest::keyClick(top, toggle.key);
    EXPECT_EQ(*toggle.flag, before) << toggle.key;
  }
  // Capitals and other letters do nothing.
  for (const char key : {'M', 'O', 'S', 'x'}) {
    QTest::keyClick(top, key);
  }
  EXPECT_FALSE(Map.Mirror);
  EXPECT_TRUE(ShowObjects);
  EXPECT_TRUE(Game.Shadows);

  // With the size box focused, the keys it types and edits with are its alone; the page keys,
  // which it does not use, still tilt the view.
  editor().PageControl1->setCurrentIndex(1);
  editor().activateWindow();
  // Keyboard focus reaches the size box only in an active window, so typing has to wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
  editor().MapSizeEdit->setFocus();
  editor().MapSizeEdit->setText(QStringLiteral("21"));
  // Puts the cursor at the end without selecting, so the typed letter is appended rather than
  // replacing the text.
  editor().MapSizeEdit->end(false);
  QTest::keyClick(top, 'm');
  EXPECT_EQ(editor().MapSizeEdit->text(), QStringLiteral("21m"));
  EXPECT_FALSE(Map.Mirror);
  QTest::keyClick(top, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(editor().MapSizeEdit->text(), QStringLiteral("21m+"));
  QTest::keyClick(top, Qt::Key_PageDown);
  EXPECT_EQ(CameraTilt, 80);
  // A scroll other than zero makes it visible if Home also reached the view, which would reset it
  // to 0.
  Access::ScrollX(editor()) = 3;
  QTest::keyClick(top, Qt::Key_Home);
  EXPECT_EQ(editor().MapSizeEdit->cursorPosition(), 0);
  EXPECT_EQ(Access::ScrollX(editor()), 3.0f);
  // Takes the typed characters out again and returns to the first tab for the tests that follow.
  editor().MapSizeEdit->setText(QStringLiteral("21"));
  editor().PageControl1->setCurrentIndex(0);
}

TEST_F(VortEditView, TypingTheAuthorNeitherTogglesTheViewNorDeletesTheMarkedObject) {
  TVortEditor& e = editor();
  QWindow* top = e.windowHandle();
  // Gives the cell an object and points at it, so that a Delete reaching the view would have
  // something to remove.
  Cell(4, 6).Object = e.SelectedObject();
  PointAt(4, 6);
  e.PageControl1->setCurrentIndex(1);
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  e.MapAuthor->setFocus();
  e.MapAuthor->clear();
  // The string_view leaves out the literal's terminating zero, which a loop over the bare literal
  // would send as a key.
  for (const char key : std::string_view("Tom Smith")) {
    QTest::keyClick(top, key);
  }
  // Home and Delete must act on the text: the cursor goes to the front and the T disappears,
  // leaving "om Smith".
  QTest::keyClick(top, Qt::Key_Home);
  QTest::keyClick(top, Qt::Key_Delete);
  EXPECT_EQ(e.MapAuthor->text(), QStringLiteral("om Smith"));
  EXPECT_EQ(Map.Author, "om Smith");
  EXPECT_FALSE(Map.Mirror);
  EXPECT_TRUE(ShowObjects);
  EXPECT_TRUE(Game.Shadows);
  EXPECT_EQ(Cell(4, 6).Object, e.SelectedObject());
  e.PageControl1->setCurrentIndex(0);
}

TEST_F(VortEditView, PickFindsTheCellUnderThePointerAndNothingBesideTheMap) {
  // The cases cover a middle cell, the corner 0,0, the last column 20, and tilted and scrolled
  // cameras.
  const struct {
    int tilt;
    float scrollX;
    float scrollZ;
    int x;
    int z;
  } cases[] = {
      {90, 0, 0, 10, 10}, {90, 0, 0, 0, 0},         {90, 0, 0, 20, 3},
      {50, 0, 0, 7, 15},  {70, 2.5f, -1.5f, 4, 12},
  };
  for (const auto& c : cases) {
    CameraTilt = c.tilt;
    Access::ScrollX(editor()) = c.scrollX;
    Access::ScrollZ(editor()) = c.scrollZ;
    // The new camera needs a frame before CellCentre and the pick are used with it.
    ASSERT_TRUE(editortest::WaitFrames(editor(), 1));
    QTest::mouseMove(view(), CellCentre(c.x, c.z));
    // The pick is already current after the move; the Selected globals are checked one frame
    // later.
    EXPECT_EQ(PickedName, scene::CellSelectionName(21, c.x, c.z)) << c.x << "," << c.z;
    ASSERT_TRUE(editortest::WaitFrames(editor(), 1));
    EXPECT_EQ(SelectedField, &Cell(c.x, c.z));
    EXPECT_EQ(SelectedX, c.x);
    EXPECT_EQ(SelectedZ, c.z);
  }

  // Beside the map nothing is hit: no cell is marked and painting does nothing.
  CameraTilt = 90;
  // The last case left the map scrolled, which would shift where its left edge lies.
  Access::ScrollX(editor()) = 0;
  Access::ScrollZ(editor()) = 0;
  const QPoint beside(5, view()->height() / 2);
  // Guards the test itself: the point must lie more than 20 pixels left of the centre of column 0,
  // or it might still hit the map.
  ASSERT_LT(beside.x(), CellCentre(0, 10).x() - 20);
  QTest::mouseMove(view(), beside);
  EXPECT_EQ(PickedName, -1);
  ASSERT_TRUE(editortest::WaitFrames(editor(), 1));
  EXPECT_EQ(SelectedField, nullptr);
}

TEST_F(VortEditView, DraggingWithTheLeftButtonPaintsEveryCellItCrosses) {
  // Prefers the third texture, because the map was filled with the first two and paint in either
  // could go unnoticed.
  const int texture = editor().TextureListView->count() > 2 ? 2 : 0;
  editor().TextureListView->setCurrentRow(texture);
  const std::string name = editor().TextureCaption(texture);
  editor().FieldTypeButtons->button(2)->setChecked(true);
  // Object and special value on a crossed cell show that painting changes texture and field type
  // only.
  Cell(6, 10).Object = "keep.3ds";
  Cell(6, 10).Special = 3;

  QTest::mouseMove(view(), CellCentre(5, 10));
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(5, 10));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  for (int x = 6; x <= 9; ++x) {
    QTest::mouseMove(view(), CellCentre(x, 10));
    // Painting happens as frames are drawn, so each cell needs its frames before the pointer goes
    // on.
    ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  }
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(9, 10));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 1));

  for (int x = 5; x <= 9; ++x) {
    EXPECT_EQ(Cell(x, 10).Texture, name) << x;
    EXPECT_EQ(Cell(x, 10).FieldType, 2) << x;
  }
  EXPECT_EQ(Cell(6, 10).Object, "keep.3ds");
  EXPECT_EQ(Cell(6, 10).Special, 3);
  // Neighbours stay, and nothing more is painted after the release.
  EXPECT_EQ(Cell(4, 10).FieldType, 0);
  EXPECT_EQ(Cell(10, 10).FieldType, 0);
  EXPECT_EQ(Cell(5, 11).FieldType, 0);
  QTest::mouseMove(view(), CellCentre(12, 10));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  EXPECT_EQ(Cell(12, 10).FieldType, 0);
}

TEST_F(VortEditView, ObjectModePlacesOneObjectPerClick) {
  ASSERT_GT(editor().ObjectList->count(), 0);
  QTest::mouseClick(editor().Button1, Qt::LeftButton);
  ASSERT_TRUE(Access::ObjectMode(editor()));
  const std::string object = editor().SelectedObject();
  // Remembered to show that placing an object leaves the floor's texture alone.
  const std::string texture = Cell(5, 5).Texture;

  QTest::mouseMove(view(), CellCentre(5, 5));
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(5, 5));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  // Dragging on with the button held must not place a second object.
  QTest::mouseMove(view(), CellCentre(6, 5));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(6, 5));
  EXPECT_EQ(Cell(5, 5).Object, object);
  EXPECT_EQ(Cell(5, 5).Texture, texture);
  EXPECT_EQ(Cell(5, 5).FieldType, 0);
  EXPECT_TRUE(Cell(6, 5).Object.empty());

  // Pressed beside the map and dragged on: the first cell reached gets the object.
  const QPoint beside(5, view()->height() / 2);
  QTest::mouseMove(view(), beside);
  QTest::mousePress(view(), Qt::LeftButton, {}, beside);
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  QTest::mouseMove(view(), CellCentre(8, 8));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  QTest::mouseMove(view(), CellCentre(9, 8));
  ASSERT_TRUE(editortest::WaitFrames(editor(), 2));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(9, 8));
  EXPECT_EQ(Cell(8, 8).Object, object);
  EXPECT_TRUE(Cell(9, 8).Object.empty());

  // Switches object mode off again, as the shared editor would otherwise keep it for later tests.
  QTest::mouseClick(editor().Button1, Qt::LeftButton);
  EXPECT_FALSE(Access::ObjectMode(editor()));
}

}  // namespace
