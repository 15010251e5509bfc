// "Bild speichern…" through the real window: the item below "Speichern unter", the dialog
// starting at the view's size, and OK writing the chosen PNG at the size asked for. What each
// kind of picture asks the renderer for, and its errors, are tested without a window
// (tests/editor/document/tst_PictureExport.cpp).

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/window/VortEdit_PictureDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class VortEditPicture : public editortest::SharedEditorTest {};

TEST_F(VortEditPicture, OkWritesTheChosenPngAtTheChosenSize) {
  TVortEditor& e = editor();
  const QList<QAction*> items = e.Karte1->actions();
  QAction* item = items.value(items.indexOf(e.Speichernunter1) + 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Bild speichern…"));

  testsupport::TempDir folder;
  editortest::DialogAnswers answers;
  for (const bool fromAbove : {false, true}) {
    item->trigger();
    auto* dialog = e.findChild<TPictureDialog*>();
    ASSERT_TRUE(dialog != nullptr && dialog->isVisible());
    EXPECT_EQ(QSize(dialog->PictureWidth->value(), dialog->PictureHeight->value()), e.ViewSize());
    (fromAbove ? dialog->MapFromAbove : dialog->CurrentView)->setChecked(true);
    dialog->PictureWidth->setValue(120);
    dialog->PictureHeight->setValue(fromAbove ? 120 : 90);
    const std::string file = folder.File(fromAbove ? "above.png" : "view.png");
    answers.Choose(file);
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(120, fromAbove ? 120 : 90));
  }
  ASSERT_EQ(answers.Dialogs().size(), 2u);
  EXPECT_EQ(answers.Dialogs().front().title, QStringLiteral("Bild speichern"));
}

}  // namespace
