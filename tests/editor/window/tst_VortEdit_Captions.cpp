// The caption table on its own: controls found by identity, in either language.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/window/VortEdit_Captions.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(CaptionTable, ShowsTheAppliedLanguageOnControlsAddedBeforeAndAfter) {
  editortest::EnsureApplication();
  TCaptionTable table;
  QAction item;
  auto* gone = new QAction();
  table.Add(&item, "Karte prüfen", "Check map");
  table.Add(gone, "Weg", "Gone");
  delete gone;  // skipped from now on

  table.Apply(TCaptionLanguage::English);
  EXPECT_EQ(item.text(), QStringLiteral("Check map"));
  // A control added after a switch shows that language at once.
  QMenu menu;
  table.Add(&menu, "Werkzeuge", "Tools");
  EXPECT_EQ(menu.title(), QStringLiteral("Tools"));

  table.Apply(TCaptionLanguage::German);
  EXPECT_EQ(item.text(), QStringLiteral("Karte prüfen"));
  EXPECT_EQ(menu.title(), QStringLiteral("Werkzeuge"));
}

}  // namespace
