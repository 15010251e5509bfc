// The language switch and the manual driven through the real window: every text in both languages
// and back.

#include "tests/editor/window/CommandsTestSupport.h"

#include "editor/window/VortEdit_ConflictPanel.h"
#include "editor/window/VortEdit_FairnessPanel.h"
#include "editor/window/VortEdit_Help.h"
#include "editor/window/VortEdit_HistoryPanel.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "editor/window/VortEdit_PaletteSearch.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "editor/window/VortEdit_ViewMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <functional>

#include <gtest/gtest.h>

using editortest::ShellRecorder;
using namespace Qt::StringLiterals;

namespace {

// Switches the editor between German and English through its menu items and compares what the
// controls show with a table of both texts. Small factory functions turn each control into a
// callable that reads its text when asked, so one table can hold actions, buttons, tabs and list
// entries alike and be read again after every switch. A walk through the menus then looks for
// texts the table does not account for. The second test makes the desktop refuse the manual and
// follows it into the editor's own help window.
class VortEditLanguage : public editortest::StartMapTest {};

// What a control shows, read back from the control itself.
using ShownText = std::function<QString()>;

// The lambda keeps the pointer, not the text, so each call reads the current text and the control
// must outlive the reader. The overloads let the table's rows look alike; a menu goes in through
// its menuAction(), whose text is the menu's title.
ShownText TextOf(const QAction* item) {
  return [item] { return item->text(); };
}
ShownText TextOf(const QAbstractButton* button) {
  return [button] { return button->text(); };
}
ShownText TextOf(const QGroupBox* box) {
  return [box] { return box->title(); };
}
ShownText TextOf(const QLabel* label) {
  return [label] { return label->text(); };
}
// The tab widget owns the captions, so the reader keeps the index too. An index with no tab gives
// an empty text, which fails the comparison.
ShownText TabTextOf(const QTabWidget* tabs, int index) {
  return [tabs, index] { return tabs->tabText(index); };
}
ShownText PlaceholderOf(const QLineEdit* box) {
  return [box] { return box->placeholderText(); };
}
// Reads the entry at the index whether or not it is the one selected.
ShownText EntryOf(const QComboBox* box, int index) {
  return [box, index] { return box->itemText(index); };
}

// A pop-up menu's item the palettes add, by its name.
const QAction* Item(const TVortEditor& editor, const char* name) {
  const auto* item = editor.findChild<QAction*>(QString::fromLatin1(name));
  // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. The
  // name in the message tells which item was not found.
  EXPECT_NE(item, nullptr) << name;
  return item;
}

// The texts of every menu item reachable from `items`, but the recent maps' entries and the
// menu `skipped` with all it holds.
void CollectMenuTexts(const QList<QAction*>& items, const QMenu* recentMaps, const QMenu* skipped,
                      QStringList& texts) {
  for (const QAction* item : items) {
    // The null test matters: menu() is null for an item without a submenu, so with `skipped` null
    // a bare comparison would drop every plain item.
    if (item->isSeparator() || (skipped != nullptr && item->menu() == skipped)) {
      continue;
    }
    texts << item->text();
    // The title was added above, so the recent maps' own caption is still collected and only its
    // entries are left out.
    if (item->menu() != nullptr && item->menu() != recentMaps) {
      CollectMenuTexts(item->menu()->actions(), recentMaps, skipped, texts);
    }
  }
}

TEST_F(VortEditLanguage, LanguageSwitchesEveryTextBothWaysAndChoosesTheManual) {
  TVortEditor& e = editor();
  ShellRecorder shell;
  // Checked before the first switch, so that each step below can show that new button texts leave
  // the selection alone.
  e.FieldTypeButtons->button(3)->setChecked(true);
  const struct {
    ShownText shown;
    const char* german;
    const char* english;
  } rows[] = {
      {TextOf(e.Karte1->menuAction()), "Karte", "Map"},
      {TextOf(e.Neu1), "Neu", "New"},
      {TextOf(e.ffnen1), "Öffnen", "Open"},
      {TextOf(e.Speichern1), "Speichern", "Save"},
      {TextOf(e.Speichernunter1), "Speichern unter", "Save as"},
      {TextOf(e.Programmbeenden1), "Programm beenden", "Quit program"},
      {TextOf(e.Sprache1->menuAction()), "Sprache", "Language"},
      {TextOf(e.Hilfe1->menuAction()), "Hilfe", "Help"},
      {TextOf(e.Anleitung1), "Anleitung", "Manual"},
      {TextOf(e.Info1), "Info...", "Info..."},
      {TabTextOf(e.PageControl1, 0), "Objekte", "Objects"},
      {TabTextOf(e.PageControl1, 1), "Karte", "Map"},
      {TextOf(e.ObjectGroupBox), "Auswahl", "Selection"},
      {TextOf(e.Button1), "Objekt platzieren", "Place object"},
      {TextOf(e.Button2), "Objekte ausblenden", "Hide objects"},
      {TextOf(e.Button3), "Liste aktualisieren", "Update list"},
      {TextOf(e.FieldTypeRadio), "Feldtyp", "Fieldtype"},
      {TextOf(e.FieldTypeButtons->button(0)), "Boden", "Floor"},
      {TextOf(e.FieldTypeButtons->button(1)), "Block", "Block"},
      {TextOf(e.FieldTypeButtons->button(2)), "Sprengbar", "Explodable"},
      {TextOf(e.FieldTypeButtons->button(3)), "Wasserfläche", "Waterplane"},
      {TextOf(e.FieldTypeButtons->button(4)), "Leer", "Empty"},
      {TextOf(e.MapPropertyBox), "Eigenschaften", "Properties"},
      {TextOf(e.Button4), "Anwenden", "Apply"},
      {TextOf(e.Label1), "Größe :", "Size :"},
      {TextOf(e.Label2), "Autor :", "Author :"},
      {TextOf(e.EffectBox), "Effekte", "Effects"},
      {TextOf(e.WaterPlaneCheckBox), "Wasser", "Water"},
      {TextOf(e.RainCheckBox), "Regen", "Rain"},
      {TextOf(e.SnowCheckBox), "Schnee", "Snow"},
      {TextOf(e.UnderWaterCheckBox), "Unterwasser", "Underwater"},
      {TextOf(e.RandmitTexturfllen1), "&Rand mit Textur füllen", "&Fill border with texture"},
      {TextOf(e.SpielfeldmitTexturfllen1), "&Spielfeld mit Textur füllen",
       "Fill &playground with texture"},
      {TextOf(e.AlsHintergrundfestlegen1), "&Als Hintergrund festlegen", "&Set as background"},
      {TextOf(e.UndoAction), "Rückgängig", "Undo"},
      {TextOf(e.RedoAction), "Wiederherstellen", "Redo"},
      {TextOf(e.RecentMapsMenu->menuAction()), "Zuletzt geöffnet", "Recent maps"},
      {TextOf(e.FindPanel<TMapCheckPanel>()->CheckAction()), "Karte &prüfen", "&Check map"},
      {TextOf(Item(e, "SelectAllTexture")), "Alle Zellen mit dieser Textur auswählen",
       "Select all cells with this texture"},
      {TextOf(Item(e, "ReplaceTexture")), "Diese Textur überall ersetzen …",
       "Replace this texture everywhere …"},
      {TextOf(Item(e, "SelectAllObject")), "Alle Zellen mit diesem Objekt auswählen",
       "Select all cells with this object"},
      {TextOf(Item(e, "ReplaceObject")), "Dieses Objekt überall ersetzen …",
       "Replace this object everywhere …"},
      {TextOf(Item(e, "SelectAllFieldType")), "Alle Zellen dieses Feldtyps auswählen",
       "Select all cells of this field type"},
      {TextOf(Item(e, "ReplaceFieldType")), "Diesen Feldtyp überall ersetzen …",
       "Replace this field type everywhere …"},
      {PlaceholderOf(e.TextureSearch->SearchBox()), "Suchen", "Search"},
      {PlaceholderOf(e.ObjectSearch->SearchBox()), "Suchen", "Search"},
      {EntryOf(e.TextureSearch->SourceBox(), 2), "Eigene", "Own"},
      {EntryOf(e.ObjectSearch->OrderBox(), 1), "Nach Nutzung", "By use"},
      {TextOf(e.FindPanel<TFairnessPanel>()->ShowAction()), "&Fairness", "&Fairness"},
      {TextOf(e.FindPanel<TConflictPanel>()->ShowAction()), "Konf&likte", "Conf&licts"},
      {TextOf(e.ViewMenu().Menu->menuAction()), "&Ansicht", "&View"},
      {TextOf(e.ViewMenu().TopDownAction), "&Draufsicht", "&Top-down view"},
      {TextOf(e.ViewMenu().NorthAction), "Nach &Norden", "Face &north"},
      {TextOf(e.ViewMenu().TurnLeftAction), "&Links drehen (90°)", "Turn &left (90°)"},
      {TextOf(e.ViewMenu().TurnRightAction), "&Rechts drehen (90°)", "Turn &right (90°)"},
      {TextOf(e.ViewMenu().NudgeLeftAction), "Etwas links drehen (15°)",
       "Turn a little left (15°)"},
      {TextOf(e.ViewMenu().NudgeRightAction), "Etwas rechts drehen (15°)",
       "Turn a little right (15°)"},
      {TextOf(e.ViewMenu().FieldTypesAction), "&Feldtypen", "&Field types"},
      {TextOf(e.findChild<QAction*>(u"Karteerzeugen1"_s)), "Karte erzeugen…", "Generate map…"},
      {TextOf(e.findChild<QAction*>(u"Bildspeichern1"_s)), "Bild speichern…", "Save picture…"},
      {TextOf(e.FindPanel<THistoryPanel>()->ShowAction()), "Verlauf", "History"},
  };
  // The language items keep their texts in both languages.
  const QStringList untranslated{u"&Deutsch"_s, u"&English"_s};

  // Starting in German, the steps cover both directions: to English, back to German, and to
  // English again. The last one also leaves the English texts that the check after the loop relies
  // on.
  const struct {
    QAction* item;
    bool german;
    const char* manual;
  } steps[] = {{e.English1, false, "editor_english.html"},
               {e.Deutsch1, true, "editor_deutsch.html"},
               {e.English1, false, "editor_english.html"}};
  const QMenu* toolsMenu = e.ToolBar().Menu;
  QStringList toolTexts[2];  // German, English
  for (const auto& step : steps) {
    step.item->trigger();
    // Built anew for each step, so it holds one language only: after a switch to English, a menu
    // item still reading "Neu" is not in it.
    QStringList expected = untranslated;
    for (const auto& row : rows) {
      const QString text = QString::fromUtf8(step.german ? row.german : row.english);
      EXPECT_EQ(row.shown().toStdString(), text.toStdString()) << row.german;
      expected << text;
    }
    // An item a row misses keeps the other language's text and is found here. The tools menu
    // composes its texts itself; each of them must change with the language.
    QStringList menuTexts;
    // Checks membership only: that a text sits on the right control is shown by the row comparison
    // above. The tools menu is skipped because the table has no rows for it.
    CollectMenuTexts(e.menuBar()->actions(), e.RecentMapsMenu, toolsMenu, menuTexts);
    CollectMenuTexts(e.TexturePopUp->actions(), e.RecentMapsMenu, toolsMenu, menuTexts);
    for (const QString& text : menuTexts) {
      EXPECT_TRUE(expected.contains(text)) << text.toStdString();
    }
    // English comes up twice in the steps. Without clearing, its list would hold every text twice
    // and the size comparison after the loop would fail.
    toolTexts[step.german ? 0 : 1].clear();
    // Starts from the menu's own action, so its title is compared too; the two nulls mean that
    // nothing is left out.
    CollectMenuTexts({toolsMenu->menuAction()}, nullptr, nullptr, toolTexts[step.german ? 0 : 1]);
    EXPECT_EQ(e.SelectedFieldType(), 3);
    e.Anleitung1->trigger();
    // back() on an empty list is undefined, so the test has to stop here if nothing was opened.
    ASSERT_FALSE(shell.Opened().empty());
    EXPECT_EQ(shell.Opened().back(), platform::ShellTargetUrl(QString::fromUtf8(step.manual)));
  }
  ASSERT_FALSE(toolTexts[0].isEmpty());
  // The texts are paired by position, which needs lists of equal length.
  ASSERT_EQ(toolTexts[0].size(), toolTexts[1].size());
  for (qsizetype i = 0; i < toolTexts[0].size(); ++i) {
    EXPECT_NE(toolTexts[0][i], toolTexts[1][i]) << toolTexts[0][i].toStdString();
  }
  // Untouched by the switch.
  EXPECT_EQ(e.Spieler11->text(), QStringLiteral("Spieler 1"));

  // Any other name is only stored: the texts stay, and no manual opens.
  e.SetLanguage(QStringLiteral("eng"));
  // The last step left the editor in English, so the English column must still match.
  for (const auto& row : rows) {
    EXPECT_EQ(row.shown().toStdString(), row.english) << row.german;
  }
  // The steps above have already opened manuals, so the count is compared with this value and not
  // with zero.
  const std::size_t opened = shell.Opened().size();
  e.Anleitung1->trigger();
  EXPECT_EQ(shell.Opened().size(), opened);
}

TEST_F(VortEditLanguage, WithoutAProgramForItTheManualOpensInAWindowOfItsOwn) {
  TVortEditor& e = editor();
  // The desktop finds no program that shows the page in a window.
  const platform::ShellOpenHandler previous =
      platform::SetShellOpenHandler([](const QUrl&) { return false; });
  // The handler's false reports that nothing was opened, which is what brings up the help window.
  e.Anleitung1->trigger();
  ASSERT_NE(e.HelpWindow, nullptr);
  EXPECT_TRUE(e.HelpWindow->isVisible());
  // Only the file name is compared, as source() holds the whole URL with its folder.
  EXPECT_EQ(e.HelpWindow->Browser->source().fileName(), u"editor_deutsch.html"_s);
  EXPECT_FALSE(e.HelpWindow->Browser->toPlainText().isEmpty());
  EXPECT_EQ(e.HelpWindow->windowTitle(), u"VortEdit - Anleitung"_s);
  e.English1->trigger();
  // The checks follow a second request for the manual, made while the window is still open: page
  // and title must then both be in the new language.
  e.Anleitung1->trigger();
  EXPECT_EQ(e.HelpWindow->Browser->source().fileName(), u"editor_english.html"_s);
  EXPECT_EQ(e.HelpWindow->windowTitle(), u"VortEdit - Manual"_s);
  e.HelpWindow->close();
  // Puts back the handler that SetShellOpenHandler returned above, so that later tests in this
  // process do not meet the refusing one.
  platform::SetShellOpenHandler(previous);
}

}  // namespace
