// The map dialogs as they are shown, not answered by a handler: a name typed as a user types it,
// with the name completion's list over the dialog.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/document/MapDocument.h"
#include "platform/Directory.h"
#include "platform/PathNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QLineEdit* NameBox(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Keys go where the keyboard sends them: to the completion's list while it is open.
void Type(QLineEdit& box, const QString& text) {
  for (const QChar c : text) {
    QWidget* target = QApplication::activePopupWidget();
    QTest::keyClick(target != nullptr ? target : &box, c.toLatin1());
    QTest::qWait(30);
  }
}

void Enter(QLineEdit& box) {
  QWidget* target = QApplication::activePopupWidget();
  QTest::keyClick(target != nullptr ? target : &box, Qt::Key_Return);
}

TEST(VortEditFileDialog, ATypedNameLeavesNoCompletionListAndReplacesTheNameOffered) {
  const auto editor = editortest::OpenEditor();
  TVortEditor& e = *editor;
  QFileDialog& dialog = *e.MapOpenDialog;
  bool completionShown = false;
  QString offered;
  QString selected;
  // Runs while the dialog is open: types the name, letter by letter, and confirms it.
  const auto typeWhenShown = [&](const QString& name) {
    // A dialog the keys did not reach is closed, so that a failure does not hang the test.
    QTimer::singleShot(10000, &dialog, [&dialog] { dialog.reject(); });
    QTimer::singleShot(0, &e, [&, name] {
      ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible() && NameBox(dialog); }, 10000));
      QLineEdit& box = *NameBox(dialog);
      QTest::qWait(100);
      offered = box.text();
      selected = box.selectedText();
      Type(box, name.left(2));
      completionShown = QTest::qWaitFor(
          [&] { return box.completer() != nullptr && box.completer()->popup()->isVisible(); },
          5000);
      Type(box, name.mid(2));
      Enter(box);
    });
  };

  typeWhenShown(QStringLiteral("arena.vmp"));
  e.ffnen1->trigger();
  EXPECT_TRUE(completionShown);
  const QString maps = platform::PathText(platform::JoinPath(e.ProgramFolder(), "maps"));
  EXPECT_EQ(CurrentMapFile, maps + QStringLiteral("/arena.vmp"));
  // The list may come back once the folder's listing arrives: it must not.
  QTest::qWait(500);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // The next Open offers that name, selected, so that a name typed replaces it.
  typeWhenShown(QStringLiteral("lagune.vmp"));
  e.ffnen1->trigger();
  EXPECT_EQ(offered, QStringLiteral("arena.vmp"));
  EXPECT_EQ(selected, offered);
  EXPECT_EQ(CurrentMapFile, maps + QStringLiteral("/lagune.vmp"));
  QTest::qWait(500);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
