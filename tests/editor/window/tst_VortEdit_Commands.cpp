// The editing commands driven through the real window: start points, Delete, the map page's size,
// effects and author, the palette's pop-up menu and the objects page's buttons.

#include "tests/editor/window/CommandsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "render/FusewickFX.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

using Access = TVortEditorTestAccess;
using editortest::Still;

namespace {

class VortEditCommands : public editortest::StartMapTest {};

TEST_F(VortEditCommands, StartPointsAreUniquePerPlayer) {
  TVortEditor& e = editor();
  // The second call moves player 1 from (3,3) to (5,5): setting a start point clears the same
  // player's old one.
  SetStartPointAt(3, 3, e.Spieler11);
  SetStartPointAt(5, 5, e.Spieler11);
  EXPECT_EQ(Cell(3, 3).Special, 0);
  EXPECT_EQ(Cell(5, 5).Special, 1);
  // Player 2 on player 1's cell: player 1 has none left.
  SetStartPointAt(5, 5, e.Spieler21);
  EXPECT_EQ(Cell(5, 5).Special, 2);
  SetStartPointAt(7, 2, e.Spieler31);
  SetStartPointAt(2, 7, e.Spieler41);
  // Special is 0 for a cell without a start point and otherwise the player's number, 1 to 4, so it
  // can index the five counters directly.
  int counts[5] = {};
  for (const auto& column : Map.Fields) {
    for (const TFieldType& field : column) {
      ++counts[field.Special];
    }
  }
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[4], 1);

  // Without a cell under the pointer nothing is set; the edit step is disarmed all the same.
  const TMap before = Map;
  // This point, close to the left edge of the view, lies over no cell. The ASSERT below makes sure
  // of that, since the rest of the test means nothing otherwise.
  QTest::mouseMove(view(), QPoint(3, view()->height() / 2));
  ASSERT_TRUE(editortest::WaitFrames(e, 1));
  ASSERT_EQ(SelectedField, nullptr);
  // Armed by hand, so that the check after the trigger shows that the command itself disarms it.
  PaintActive = true;
  e.Spieler11->trigger();
  EXPECT_FALSE(PaintActive);
  EXPECT_EQ(Still(Map), Still(before));
}

// Two actions on one key: Qt runs neither and only says "ambiguous shortcut" on the console.
TEST_F(VortEditCommands, NoTwoActionsShareAShortcut) {
  // A set, because the two walks overlap. findChildren finds the actions the editor owns, and
  // widget->actions() those added to a widget but owned elsewhere. An action met twice must not
  // look like a clash with itself.
  QSet<QAction*> actions;
  for (QAction* action : editor().findChildren<QAction*>()) {
    actions.insert(action);
  }
  for (const QWidget* widget : editor().findChildren<QWidget*>()) {
    for (QAction* action : widget->actions()) {
      actions.insert(action);
    }
  }
  std::map<QString, QStringList> owners;
  for (const QAction* action : actions) {
    // Keys that act only while their widget has the focus, or in a dialog of its own, clash with
    // none of the window's.
    const Qt::ShortcutContext context = action->shortcutContext();
    if (context != Qt::WindowShortcut && context != Qt::ApplicationShortcut) {
      continue;
    }
    // An action may belong to a plain object such as a group, so the parents are followed up to
    // the nearest widget, whose window decides where the key works.
    QObject* owner = action->parent();
    while (owner != nullptr && !owner->isWidgetType()) {
      owner = owner->parent();
    }
    // A menu is a window of its own in Qt, yet the shortcuts of its actions work in the main
    // window. Menus are therefore kept, while actions of other windows are left out.
    if (const auto* widget = qobject_cast<QWidget*>(owner);
        widget != nullptr && widget->window() != &editor() &&
        !qobject_cast<QMenu*>(widget->window())) {
      continue;
    }
    for (const QKeySequence& key : action->shortcuts()) {
      if (!key.isEmpty()) {
        owners[key.toString(QKeySequence::PortableText)]
            << action->objectName() + u' ' + action->text();
      }
    }
  }
  // Guards against a pass for want of anything to compare: with no actions found, the loop below
  // would check nothing.
  EXPECT_GT(owners.size(), 20u) << "the walk found the window's actions";
  for (const auto& [key, names] : owners) {
    EXPECT_EQ(names.size(), 1) << key.toStdString() << ": "
                               << names.join(QStringLiteral(", ")).toStdString();
  }
}

TEST_F(VortEditCommands, DeleteKeyRemovesOnlyTheObject) {
  // The cell gets a special field type and a last value of 3, so that a Delete which reset more
  // than the object would show.
  Cell(4, 6) = {"stein", "baum.3ds", 0, 0, 0, fieldtype::kBombable, 3};
  const TMap before = Map;
  PointAt(4, 6);
  QTest::keyClick(editor().windowHandle(), Qt::Key_Delete);
  EXPECT_EQ(Cell(4, 6), (TFieldType{"stein", "", 0, 0, 0, fieldtype::kBombable, 3}));
  // Again, on the cell now without an object: nothing changes.
  const TMap afterFirst = Map;
  QTest::keyClick(editor().windowHandle(), Qt::Key_Delete);
  EXPECT_EQ(Still(Map), Still(afterFirst));
  // With the object put back by hand the whole map must equal its earlier state, which proves that
  // no other cell was changed.
  Map.Fields[4][6].Object = "baum.3ds";
  EXPECT_EQ(Still(Map), Still(before));
}

TEST_F(VortEditCommands, MapSizeResizesOrReportsAndKeepsTheMap) {
  TVortEditor& e = editor();
  const TMap start = Map;
  // Taken from (1,1), the first cell inside the border. A corner cell would give the border's
  // texture, which is not the one new cells get.
  const std::string inner = start.Fields[1][1].Texture;
  e.MapSizeEdit->setText(QStringLiteral("25"));
  e.Button4->click();
  ASSERT_EQ(Map.Fields.size(), 25u);
  // Growing from 21 to 25 keeps the 441 old cells, the old border at 20 included, and adds 625 -
  // 441 = 184 floor cells without an object.
  for (int x = 0; x < 25; ++x) {
    for (int z = 0; z < 25; ++z) {
      if (x < 21 && z < 21) {
        ASSERT_EQ(Cell(x, z),
                  start.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)]);
      } else {
        ASSERT_EQ(Cell(x, z), (TFieldType{inner, "", 0, 0, 0, fieldtype::kFloor, 0}));
      }
    }
  }
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  // Back to 21 cells, so that the next case shrinks the original map and not the enlarged one.
  Map = start;
  e.MapSizeEdit->setText(QStringLiteral("15"));
  e.Button4->click();
  ASSERT_EQ(Map.Fields.size(), 15u);
  for (int x = 0; x < 15; ++x) {
    for (int z = 0; z < 15; ++z) {
      // Shrinking cuts off the columns and rows from 15 on, and with them the border at 20. No new
      // one is drawn at 14, so blocks remain only where x or z is 0.
      ASSERT_EQ(Cell(x, z).FieldType == fieldtype::kBlock, x == 0 || z == 0);
    }
  }
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  const struct {
    const char* text;
    const char* message;
  } bad[] = {{"abc", "'abc' ist kein gültiger Integerwert"},
             {"", "'' ist kein gültiger Integerwert"},
             {"2 1", "'2 1' ist kein gültiger Integerwert"},
             {"-1", "Fehler bei Bereichsprüfung"}};
  // Three of the texts are no integers at all. "-1" is one but no possible size, and so gets the
  // message about the range. Each round starts with a fresh recorder, so exactly one message must
  // come from its own click.
  for (const auto& c : bad) {
    Map = start;
    testsupport::MessageRecorder messages;
    e.MapSizeEdit->setText(QString::fromUtf8(c.text));
    e.Button4->click();
    ASSERT_EQ(messages.Shown().size(), 1u) << c.text;
    EXPECT_EQ(messages.Shown()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(Still(Map), Still(start)) << c.text;
  }
}

TEST_F(VortEditCommands, WeatherBoxesShareOneParticleSystem) {
  TVortEditor& e = editor();
  const struct {
    QCheckBox* box;
    bool checked;
    bool snow;
    bool rain;
    std::uint16_t kind;
  } steps[] = {
      {e.SnowCheckBox, true, true, false, particlekind::kSnow},
      {e.RainCheckBox, true, true, true, particlekind::kRain},
      // Clearing snow leaves rain on but the particles are snow.
      {e.SnowCheckBox, false, false, true, particlekind::kSnow},
      {e.RainCheckBox, false, false, false, particlekind::kRain},
  };
  // The steps build on each other, as each click toggles what the earlier ones left. The box
  // clicked last decides the kind of particles, whether it was switched on or off, while the two
  // flags of the map change independently.
  for (const auto& step : steps) {
    step.box->click();
    ASSERT_EQ(step.box->isChecked(), step.checked);
    EXPECT_EQ(Map.Snow, step.snow);
    EXPECT_EQ(Map.Rain, step.rain);
    // The system must exist before it is looked into, so these two checks stop the test rather
    // than let front() run on an empty list.
    ASSERT_TRUE(ParticleSystem);
    ASSERT_EQ(ParticleSystem->Particles.size(), 500u);
    EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, step.kind);
    EXPECT_EQ(ParticleSystem->TextureName,
              step.kind == particlekind::kSnow ? "snow.tga" : "rain.tga");
    ASSERT_TRUE(editortest::WaitFrames(e, 1));
  }
  e.WaterPlaneCheckBox->click();
  e.UnderWaterCheckBox->click();
  EXPECT_TRUE(Map.WaterPlane);
  EXPECT_TRUE(Map.UnderWater);
  e.MapAuthor->setText(QStringLiteral("Jörg"));
  // The author is kept with one byte per letter: ö is F6 here, where UTF-8 would need two bytes.
  EXPECT_EQ(Map.Author, "J\xF6rg");
}

TEST_F(VortEditCommands, TexturePopUpFillsWithTheSelectedTextureAndType) {
  TVortEditor& e = editor();
  // The last row, because the editor starts on row 0. A command that ignored the selection would
  // then fill with the wrong texture.
  const int row = e.TextureListView->count() - 1;
  e.TextureListView->setCurrentRow(row);
  const std::string texture = e.TextureCaption(row);
  e.FieldTypeButtons->button(3)->setChecked(true);
  e.RandmitTexturfllen1->trigger();
  // (0,5) lies on the border and (5,5) further down lies inside, so each fill is checked on a cell
  // of its own area.
  EXPECT_EQ(Cell(0, 5), (TFieldType{texture, "", 0, 0, 0, fieldtype::kWater, 0}));
  e.FieldTypeButtons->button(2)->setChecked(true);
  e.SpielfeldmitTexturfllen1->trigger();
  EXPECT_EQ(Cell(5, 5), (TFieldType{texture, "", 0, 0, 0, fieldtype::kBombable, 0}));
  e.AlsHintergrundfestlegen1->trigger();
  EXPECT_EQ(Map.Background, texture);

  // Without a selected texture the pop-up does nothing, and neither does New.
  e.TextureListView->clearSelection();
  ASSERT_TRUE(e.SelectedTexture().empty());
  const TMap before = Map;
  testsupport::MessageRecorder messages;
  for (QAction* item :
       {e.RandmitTexturfllen1, e.SpielfeldmitTexturfllen1, e.AlsHintergrundfestlegen1, e.Neu1}) {
    item->trigger();
  }
  EXPECT_EQ(Still(Map), Still(before));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(VortEditCommands, ButtonsSwitchModeObjectsAndList) {
  TVortEditor& e = editor();
  e.Button1->click();
  EXPECT_TRUE(Access::ObjectMode(e));
  e.Button1->click();
  EXPECT_FALSE(Access::ObjectMode(e));
  EXPECT_EQ(e.Button1->text(), QStringLiteral("Objekt platzieren"));

  e.SetLanguage(QStringLiteral("ENG"));
  ShowObjects = true;
  e.Button2->click();
  EXPECT_FALSE(ShowObjects);
  EXPECT_EQ(e.Button2->text(), QStringLiteral("Hide objects"));
  e.Button2->click();
  EXPECT_TRUE(ShowObjects);

  const int objects = e.ObjectList->count();
  // Reloading has to replace the entries. If it appended them, the count would double.
  e.Button3->click();
  EXPECT_EQ(e.ObjectList->count(), objects);
}

}  // namespace
