// The caption table on its own: controls found by identity, in either language.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/window/VortEdit_Captions.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using platform::TLanguage;

namespace {

TEST(CaptionTable, ShowsTheAppliedLanguageOnControlsAddedBeforeAndAfter) {
  editortest::EnsureApplication();
  TCaptionTable table;
  QAction item(QStringLiteral("&Karte prüfen"));
  auto* gone = new QAction();
  table.Add(&item, {"Karte prüfen", "Check map"});
  table.Add(gone, {"Weg", "Gone"});
  // A text made at run time speaks at once, in German before any switch.
  std::vector<TLanguage> spoken;
  QObject owner;
  table.Follow(&owner, [&spoken](TLanguage language) { spoken.push_back(language); });
  EXPECT_EQ(spoken, std::vector{TLanguage::German});
  // A designed control keeps its design-time text until a language is applied.
  EXPECT_EQ(item.text(), QStringLiteral("&Karte prüfen"));
  delete gone;  // skipped from now on

  table.Apply(TLanguage::English);
  EXPECT_EQ(item.text(), QStringLiteral("Check map"));
  EXPECT_EQ(table.Say({"Ja", "Yes"}), QStringLiteral("Yes"));
  // A control added after a switch shows that language at once.
  QMenu menu;
  table.Add(&menu, {"Werkzeuge", "Tools"});
  EXPECT_EQ(menu.title(), QStringLiteral("Tools"));

  table.Apply(TLanguage::German);
  EXPECT_EQ(item.text(), QStringLiteral("Karte prüfen"));
  EXPECT_EQ(menu.title(), QStringLiteral("Werkzeuge"));
  EXPECT_EQ(spoken, (std::vector{TLanguage::German, TLanguage::English, TLanguage::German}));
}

}  // namespace
