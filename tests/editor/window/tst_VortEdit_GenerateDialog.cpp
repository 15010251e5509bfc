// "Karte erzeugen…" through the real window: the dialog offers the symmetries the players allow,
// draws its picture, and OK asks New's question while the map is modified, then puts the arena in
// the place of the map as one step. The generator itself is tested without a window
// (tests/game/tst_GenerateMap.cpp).

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_GenerateDialog.h"
#include "game/GenerateMap.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VortEditGenerateMap : public editortest::SharedEditorTest {};

TEST_F(VortEditGenerateMap, OkAsksWhileTheMapIsModifiedAndReplacesItAsOneStep) {
  TVortEditor& e = editor();
  e.Document().SetAuthor("Anna");
  ASSERT_TRUE(e.Document().Modified());
  auto* item = e.findChild<QAction*>(QStringLiteral("Karteerzeugen1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Karte erzeugen…"));
  item->trigger();
  auto* dialog = e.findChild<TGenerateDialog*>();
  ASSERT_TRUE(dialog != nullptr && dialog->isVisible());
  dialog->Size->setValue(17);
  dialog->Players->setCurrentIndex(dialog->Players->findData(2));
  ASSERT_EQ(dialog->Symmetry->count(), 1);
  EXPECT_EQ(dialog->Symmetry->currentData().toInt(), static_cast<int>(TSymmetry::Rotate180));
  dialog->Seed.Seed->setValue(5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->PreviewShown(); }, 20000));
  EXPECT_FALSE(dialog->Preview->pixmap().isNull());
  const TGenerateSettings settings = dialog->Settings();
  EXPECT_EQ(settings.Textures.Bombable, TArenaTextures().Bombable);

  const TMap before = Map;
  const int steps = e.Document().StepCount();
  testsupport::MessageRecorder messages;
  messages.QueueAnswer(platform::MessageResult::No);
  dialog->Buttons->button(QDialogButtonBox::Ok)->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Aktuelle Karte verwerfene?"));
  EXPECT_EQ(editortest::Still(Map), editortest::Still(before));

  item->trigger();
  EXPECT_EQ(dialog->Settings().Seed, 5u);  // kept from the last opening
  messages.QueueAnswer(platform::MessageResult::Yes);
  dialog->Buttons->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(Map.Fields, GenerateMap(settings).Fields);
  EXPECT_EQ(e.Document().StepCount(), steps + 1);
  EXPECT_TRUE(e.Document().Modified());
  e.Document().Undo();
  EXPECT_EQ(editortest::Still(Map), editortest::Still(before));

  // A saved map is given up without a question.
  testsupport::TempDir folder;
  e.Document().SaveTo(QString::fromStdString(folder.File("gespeichert.vmp")));
  item->trigger();
  dialog->Buttons->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(Map.Fields, GenerateMap(settings).Fields);
}

}  // namespace
