/*
 * Carries the editor's choices between the user's settings and the live window, with
 * TEditorPreferences as the plain copy in between. RestorePreferences replays the language, tools
 * and dialog folder by triggering the bar's own actions. ShowAsLeft reads the same settings a
 * second time for the layout and shows the window. RememberPreferences gathers both halves from
 * the live editor and writes them, so the editor must still exist then. Read and Write spell the
 * keys separately and have to stay in step.
 */
#include "editor/window/VortEdit_Preferences.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "platform/Language.h"
#include "platform/widgets/QtTranslations.h"

#include <QAction>
#include <QSettings>
#include <QSplitter>

#include <algorithm>
#include <vector>

namespace {

const QString kGroup = QStringLiteral("Editor");

// The item of `items` named `name`; null when none is.
QAction* ItemNamed(const std::vector<QAction*>& items, const QString& name) {
  const auto found = std::find_if(items.begin(), items.end(), [&name](const QAction* item) {
    return item->objectName() == name;
  });
  return found != items.end() ? *found : nullptr;
}

// Chooses the item as a click would, so that the bar, the menu and the tools agree.
void Choose(QAction* item) {
  // A null item is a stored name that matched nothing: the present choice stays. An item already
  // checked is left alone, so its action does not run again.
  if (item != nullptr && !item->isChecked()) {
    item->trigger();
  }
}

std::vector<QAction*> SymmetryItems(const TToolBar& bar) {
  return {bar.SymmetryActions.begin(), bar.SymmetryActions.end()};
}

// The reverse of ItemNamed: the object name returned here is what the next start looks up. Empty
// when no item is checked.
QString CheckedName(const std::vector<QAction*>& items) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [](const QAction* item) { return item->isChecked(); });
  return found != items.end() ? (*found)->objectName() : QString();
}

}  // namespace

TEditorPreferences TEditorPreferences::Read(const QSettings& settings) {
  // beginGroup is not const, so the group goes in front of each key instead: "Tool" is read from
  // "Editor/Tool", where Write puts it from inside its group.
  const auto value = [&settings](const char* key) {
    return settings.value(kGroup + QLatin1Char('/') + QLatin1String(key));
  };
  TEditorPreferences p;
  p.Language = value("Language").toString();
  p.Tool = value("Tool").toString();
  p.Item = value("Item").toString();
  // A missing key gives 0 here, replacing the member's initial 1.
  p.BrushSize = value("BrushSize").toInt();
  p.Symmetry = value("Symmetry").toString();
  p.Grid = value("Grid").toBool();
  p.ObjectMode = value("ObjectMode").toBool();
  p.Geometry = value("WindowGeometry").toByteArray();
  p.WindowState = value("WindowState").toByteArray();
  p.ViewSplitter = value("ViewSplitter").toByteArray();
  p.PaletteSplitter = value("PaletteSplitter").toByteArray();
  p.DialogFolder = value("DialogFolder").toString();
  return p;
}

void TEditorPreferences::Write(QSettings& settings) const {
  settings.beginGroup(kGroup);
  settings.setValue(QStringLiteral("Language"), Language);
  settings.setValue(QStringLiteral("Tool"), Tool);
  settings.setValue(QStringLiteral("Item"), Item);
  settings.setValue(QStringLiteral("BrushSize"), BrushSize);
  settings.setValue(QStringLiteral("Symmetry"), Symmetry);
  settings.setValue(QStringLiteral("Grid"), Grid);
  settings.setValue(QStringLiteral("ObjectMode"), ObjectMode);
  settings.setValue(QStringLiteral("WindowGeometry"), Geometry);
  settings.setValue(QStringLiteral("WindowState"), WindowState);
  settings.setValue(QStringLiteral("ViewSplitter"), ViewSplitter);
  settings.setValue(QStringLiteral("PaletteSplitter"), PaletteSplitter);
  settings.setValue(QStringLiteral("DialogFolder"), DialogFolder);
  settings.endGroup();
  // Written out at once, as no later turn of the event loop can be counted on when the window
  // goes.
  settings.sync();
}

void RestorePreferences(TVortEditor& editor) {
  const TEditorPreferences p = TEditorPreferences::Read(editor.Document().UserSettings());
  // German keeps the design's captions, as on a first start.
  const std::optional<platform::TLanguage> language = platform::LanguageOfCode(p.Language);
  // A code that yields no language takes the German branch as well, which leaves the captions
  // alone and loads only Qt's own texts.
  if (language && *language != platform::TLanguage::German) {
    editor.SetLanguage(p.Language);
  } else {
    platform::UseQtTranslations(platform::TLanguage::German);
  }
  TToolBar& bar = editor.ToolBar();
  // Before the tool: choosing an item chooses the item tool too.
  Choose(ItemNamed(bar.ItemActions, p.Item));
  Choose(ItemNamed(bar.ToolActions, p.Tool));
  // The stored number becomes an object name: 3 looks for "BrushSize3". A number without such an
  // item changes nothing.
  Choose(ItemNamed(bar.SizeActions, QStringLiteral("BrushSize%1").arg(p.BrushSize)));
  Choose(ItemNamed(SymmetryItems(bar), p.Symmetry));
  // Triggering toggles the grid, so it may run only when the two differ; otherwise it would undo
  // the stored state.
  if (bar.GridAction->isChecked() != p.Grid) {
    bar.GridAction->trigger();
  }
  editor.Tools().SetObjectMode(p.ObjectMode);
  SetLastDialogFolder(p.DialogFolder);
}

void ShowAsLeft(TVortEditor& editor) {
  const TEditorPreferences p = TEditorPreferences::Read(editor.Document().UserSettings());
  editor.restoreState(p.WindowState);
  editor.Splitter2->restoreState(p.ViewSplitter);
  editor.Splitter1->restoreState(p.PaletteSplitter);
  // False for bytes Qt cannot use, the empty array of a first start included.
  if (editor.restoreGeometry(p.Geometry)) {
    editor.show();
  } else {
    editor.showMaximized();
  }
}

void RememberPreferences(TVortEditor& editor) {
  TEditorPreferences p;
  p.Language = QString::fromLatin1(platform::CodeOf(editor.Captions().Language()));
  const TToolBar& bar = editor.ToolBar();
  const TToolState& state = editor.Tools().State();
  // The tool's id is stored but looked up among the object names of the bar's items, so the two
  // must be spelled alike.
  p.Tool = QString::fromUtf8(editor.Tools().Chosen().Info().Id);
  p.Item = CheckedName(bar.ItemActions);
  p.BrushSize = state.BrushSize;
  p.Symmetry = CheckedName(SymmetryItems(bar));
  p.Grid = state.Grid;
  p.ObjectMode = state.ObjectMode;
  p.Geometry = editor.saveGeometry();
  p.WindowState = editor.saveState();
  p.ViewSplitter = editor.Splitter2->saveState();
  p.PaletteSplitter = editor.Splitter1->saveState();
  p.DialogFolder = LastDialogFolder();
  p.Write(editor.Document().UserSettings());
}
