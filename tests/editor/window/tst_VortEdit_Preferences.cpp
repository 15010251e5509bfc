// What the editor remembers across a restart of the window, and the language menu's mark and Qt's
// own texts in the window's language.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "editor/window/VortEdit_Preferences.h"
#include "editor/window/VortEdit_ScatterPopup.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both tests open a window, change it through its own actions, let it be destroyed at the end of a
// block and build a second one from the same start options, which must show the same state. The
// options object links the two windows, so it is made once per test and outlives both.
// YesButtonText builds a new button box on each call, so its caption shows the language Qt has at
// that moment and not one kept from an earlier call.
QString YesButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No);
  return box.button(QDialogButtonBox::Yes)->text();
}

TEST(VortEditPreferences, TheWindowComesBackAsItWasLeft) {
  const TVortEditor::StartOptions options = editortest::TestOptions();
  testsupport::TempDir folder;
  // Declared outside the block because the sizes are read from the first window and compared in
  // the second.
  QList<int> viewSizes;
  {
    // A first start: German with the design's captions, marked in the menu; Qt's buttons German.
    const auto editor = editortest::OpenEditor(options, {1100, 720});
    TVortEditor& e = *editor;
    EXPECT_EQ(e.Karte1->title(), QStringLiteral("&Karte"));
    EXPECT_TRUE(e.Deutsch1->isChecked());
    EXPECT_FALSE(e.English1->isChecked());
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Ja"));

    e.English1->trigger();
    EXPECT_TRUE(e.English1->isChecked());
    EXPECT_FALSE(e.Deutsch1->isChecked());
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Yes"));
    TToolBar& bar = e.ToolBar();
    bar.ToolActions[1]->trigger();
    bar.SizeActions[2]->trigger();
    bar.SymmetryActions[3]->trigger();
    bar.GridAction->trigger();
    e.Button1->click();
    auto* panel = e.FindPanel<TMapCheckPanel>();
    ASSERT_NE(panel, nullptr);
    e.addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->show();
    e.Splitter2->setSizes({500, 250});
    // QSplitter fits the sizes asked for to the space it has, so the sizes it really took are
    // kept, not 500 and 250.
    viewSizes = e.Splitter2->sizes();
    // The dialogs' folder is the folder of the file chosen last.
    editortest::DialogAnswers dialogs;
    const testsupport::MessageRecorder messages;
    dialogs.Choose(folder.File("neu.vmp"));
    e.Speichernunter1->trigger();
  }

  // The first window was destroyed with the block above, so the second is built only after
  // everything the first does on closing.
  editortest::ResetProcessState();
  TVortEditor e(options);
  ShowAsLeft(e);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
  EXPECT_EQ(e.Karte1->title(), QStringLiteral("Map"));
  EXPECT_TRUE(e.English1->isChecked());
  EXPECT_EQ(YesButtonText(), QStringLiteral("&Yes"));
  const TToolState& state = e.Tools().State();
  EXPECT_EQ(&e.Tools().Chosen(), e.Tools().BarTools()[1].get());
  // The third size action stands for a brush of 5 cells, not 2 or 3: the index is a place in the
  // bar, not a size.
  EXPECT_EQ(state.BrushSize, 5);
  EXPECT_EQ(state.Symmetry, kSymmetries[3]);
  EXPECT_TRUE(state.Grid);
  EXPECT_TRUE(e.ToolBar().GridAction->isChecked());
  EXPECT_TRUE(state.ObjectMode);
  EXPECT_TRUE(e.Button1->isChecked());
  EXPECT_EQ(e.size(), QSize(1100, 720));
  auto* panel = e.FindPanel<TMapCheckPanel>();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(e.dockWidgetArea(panel), Qt::RightDockWidgetArea);
  EXPECT_EQ(e.Splitter2->sizes(), viewSizes);
  // No file is chosen this time: the dialog is opened only to record the folder it starts in.
  editortest::DialogAnswers dialogs;
  e.ffnen1->trigger();
  ASSERT_EQ(dialogs.Dialogs().size(), 1u);
  EXPECT_EQ(dialogs.Dialogs()[0].folder, QString::fromStdString(folder.Path()));
}

TEST(VortEditPreferences, TheItemToolWithItsItemAndTheScatterToolComeBack) {
  const TVortEditor::StartOptions options = editortest::TestOptions();
  const auto chosen = [](TVortEditor& e) {
    return QString::fromUtf8(e.Tools().Chosen().Info().Id);
  };
  // The eraser chooses the item tool; the scatter tool chosen after it keeps the item's choice.
  const struct {
    const char* item;
    const char* tool;
  } cases[] = {{"Item0", "ToolItem"}, {nullptr, "ToolScatter"}};
  // Both rounds share the options, so the second starts from what the first left, the eraser's
  // choice included. That is why the same item is expected in both.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    {
      const auto editor = editortest::OpenEditor(options);
      TToolBar& bar = editor->ToolBar();
      // Only the action whose object name matches is triggered. In the first round that is Item0
      // from the item menu, and no tool action is touched.
      for (QAction* action : c.item != nullptr ? bar.ItemActions : bar.ToolActions) {
        if (action->objectName() == QLatin1String(c.item != nullptr ? c.item : c.tool)) {
          action->trigger();
        }
      }
      ASSERT_EQ(chosen(*editor), QLatin1String(c.tool));
    }
    editortest::ResetProcessState();
    TVortEditor e(options);
    // Checked before the window is shown: the tool is already back once the constructor has run.
    EXPECT_EQ(chosen(e), QLatin1String(c.tool));
    EXPECT_EQ(e.Tools().State().Item, special::kNone);
    for (QAction* action : e.ToolBar().ToolActions) {
      EXPECT_EQ(action->isChecked(), action->objectName() == QLatin1String(c.tool));
    }
    // The scatter's settings come with the window, not before it.
    auto* popup = e.findChild<TScatterPopup*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    ShowAsLeft(e);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const bool scatter = c.item == nullptr;
    // The wait ends as soon as the popup is visible. For the item tool it runs the full second and
    // must return false, which shows that the popup stays away.
    EXPECT_EQ(QTest::qWaitFor([popup] { return popup->isVisible(); }, 1000), scatter);
  }
}

}  // namespace
