// A map made from scratch the way a new user makes one: paint, place objects, set the four start
// points through the double-click menu, switch effects, save, start over and open it again.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/window/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "render/FusewickFX.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using editortest::Still;

TEST(VortEditWalkthrough, AMapMadeFromScratchComesBackIdentical) {
  testsupport::MessageRecorder messages;
  auto owner = editortest::OpenEditor();
  ASSERT_TRUE(ViewRC);
  TVortEditor& e = *owner;
  TOpenGLWindow* view = e.OpenGLViewWindow;
  ASSERT_GE(e.TextureListView->count(), 3);
  ASSERT_GE(e.ObjectList->count(), 1);
  const auto centre = [&e](int x, int z) {
    return editortest::ProjectGroundPoint(e, static_cast<float>(x) + 0.5f,
                                          static_cast<float>(z) + 0.5f)
        .toPoint();
  };
  const auto frames = [&e](int n) { ASSERT_TRUE(editortest::WaitFrames(e, n)); };

  // Paint a row of water and a column of bombable blocks with other textures.
  const struct {
    int texture;
    int fieldType;
    int fromX, fromZ, toX, toZ;
  } strokes[] = {{2, 3, 4, 6, 9, 6}, {1, 2, 12, 3, 12, 8}};
  for (const auto& stroke : strokes) {
    QTest::mouseClick(
        e.TextureListView->viewport(), Qt::LeftButton, {},
        e.TextureListView->visualItemRect(e.TextureListView->item(stroke.texture)).center());
    QTest::mouseClick(e.FieldTypeButtons->button(stroke.fieldType), Qt::LeftButton);
    ASSERT_EQ(e.SelectedTexture(), e.TextureCaption(stroke.texture));
    QTest::mouseMove(view, centre(stroke.fromX, stroke.fromZ));
    QTest::mousePress(view, Qt::LeftButton, {}, centre(stroke.fromX, stroke.fromZ));
    frames(2);
    for (int x = stroke.fromX, z = stroke.fromZ; x <= stroke.toX && z <= stroke.toZ;
         x += stroke.fromX == stroke.toX ? 0 : 1, z += stroke.fromZ == stroke.toZ ? 0 : 1) {
      QTest::mouseMove(view, centre(x, z));
      frames(2);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre(stroke.toX, stroke.toZ));
    frames(1);
  }
  EXPECT_EQ(Map.Fields[7][6].Texture, e.TextureCaption(2));
  EXPECT_EQ(Map.Fields[7][6].FieldType, 3);
  EXPECT_EQ(Map.Fields[12][5].FieldType, 2);

  // Objects on three cells, in object mode.
  QTest::mouseClick(e.Button1, Qt::LeftButton);
  for (const QPoint cell : {QPoint(3, 3), QPoint(15, 15), QPoint(8, 14)}) {
    QTest::mouseMove(view, centre(cell.x(), cell.y()));
    QTest::mousePress(view, Qt::LeftButton, {}, centre(cell.x(), cell.y()));
    frames(2);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre(cell.x(), cell.y()));
    frames(1);
    EXPECT_EQ(
        Map.Fields[static_cast<std::size_t>(cell.x())][static_cast<std::size_t>(cell.y())].Object,
        e.SelectedObject());
  }
  QTest::mouseClick(e.Button1, Qt::LeftButton);

  // The four start points: a double click opens the menu at the pointer; the player is chosen.
  QAction* const players[] = {e.Spieler11, e.Spieler21, e.Spieler31, e.Spieler41};
  const QPoint corners[] = {{1, 1}, {19, 1}, {1, 19}, {19, 19}};
  for (int k = 0; k < 4; ++k) {
    QTest::mouseMove(view, centre(corners[k].x(), corners[k].y()));
    frames(1);
    QTest::mouseDClick(view, Qt::LeftButton, {}, centre(corners[k].x(), corners[k].y()));
    ASSERT_TRUE(QTest::qWaitFor([&e] { return e.MapPopUp->isVisible(); }, 5000));
    EXPECT_FALSE(PaintActive);
    players[k]->trigger();
    e.MapPopUp->close();
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre(corners[k].x(), corners[k].y()));
    EXPECT_EQ(Map.Fields[static_cast<std::size_t>(corners[k].x())]
                        [static_cast<std::size_t>(corners[k].y())]
                            .Special,
              k + 1);
  }

  // Effects and the author on the map page.
  QTest::mouseClick(e.WaterPlaneCheckBox, Qt::LeftButton);
  QTest::mouseClick(e.SnowCheckBox, Qt::LeftButton);
  e.MapAuthor->selectAll();
  QTest::keyClicks(e.MapAuthor, QStringLiteral("Anna Neu"));
  EXPECT_EQ(Map.Author, "Anna Neu");
  frames(2);

  // Save as, then start over and open it again.
  testsupport::TempDir folder;
  const std::string file = folder.File("erste.vmp");
  SetFileDialogHandler(
      [&file](QFileDialog&) { return std::optional<QString>(QString::fromStdString(file)); });
  e.Speichernunter1->trigger();
  const TMap made = Map;
  messages.QueueAnswer(platform::MessageResult::Yes);
  e.Neu1->trigger();
  QTest::mouseClick(e.SnowCheckBox, Qt::LeftButton);
  ASSERT_NE(Still(Map), Still(made));
  messages.QueueAnswer(platform::MessageResult::No);
  e.ffnen1->trigger();
  SetFileDialogHandler({});

  EXPECT_EQ(Still(Map), Still(made));
  EXPECT_TRUE(e.SnowCheckBox->isChecked());
  EXPECT_TRUE(e.WaterPlaneCheckBox->isChecked());
  EXPECT_EQ(e.MapAuthor->text(), QStringLiteral("Anna Neu"));
  ASSERT_TRUE(ParticleSystem);
  EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, particlekind::kSnow);
  // Only the questions of New and of Open (the snow after New was not saved) were asked: four
  // start points pass the check.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Aktuelle Karte verwerfene?"));
  EXPECT_EQ(messages.Shown()[1].text, QStringLiteral("Änderungen speichern?"));
  frames(2);
}
