// The language switch, the manual and the about box's extension list.

#include "editor/VortEdit_1.h"

#include "editor/VortEdit_About.h"
#include "editor/VortEdit_MapCheckPanel.h"
#include "platform/Shell.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>

namespace {

// One control's two wordings and the setter that puts either of them on it. Through the setter,
// menu items, labels, tabs, boxes and buttons can share one table although they take their text in
// different ways.
struct Caption {
  std::function<void(const QString&)> apply;
  const char* german;
  const char* english;
};

// Gives null past the end of the list, so a menu with fewer entries than the table expects leaves
// those captions unset. Only the upper bound is checked: the index must not be negative.
QAction* ItemAt(const QList<QAction*>& items, qsizetype index) {
  return index < items.size() ? items[index] : nullptr;
}

// Accepts the null that ItemAt can give; the setter then does nothing, and the table's rows need
// no checks of their own.
std::function<void(const QString&)> SetItem(QAction* item) {
  return [item](const QString& text) {
    if (item != nullptr) {
      item->setText(text);
    }
  };
}

// The words differ in length between the languages, so the label is fitted to its text after each
// change. The order matters: adjustSize measures the text the label holds at that moment.
std::function<void(const QString&)> SetLabel(QLabel* label) {
  return [label](const QString& text) {
    label->setText(text);
    label->adjustSize();
  };
}

}  // namespace

// The name is stored before it is checked. With a name other than GER or ENG the captions stay as
// they are, the check panel is not told, and Anleitung1Click opens no manual.
void TVortEditor::SetLanguage(const QString& name) {
  Language = name;
  const bool german = name == QLatin1String("GER");
  if (!german && name != QLatin1String("ENG")) {
    return;
  }
  // Menu items by their place in the menu, the other controls by name, in the table's order.
  const QList<QAction*> bar = menuBar()->actions();
  // Places in the bar are fixed: 0 is the map menu, 1 the language menu, 2 the help menu. A menu
  // inserted before one of them shifts these indices and the table's rows with them.
  const QAction* mapMenu = ItemAt(bar, 0);
  const QAction* helpMenu = ItemAt(bar, 2);
  // An entry that is missing or opens no submenu counts as an empty list, for which ItemAt gives
  // null at every index.
  const QList<QAction*> mapItems =
      mapMenu && mapMenu->menu() ? mapMenu->menu()->actions() : QList<QAction*>();
  const QList<QAction*> helpItems =
      helpMenu && helpMenu->menu() ? helpMenu->menu()->actions() : QList<QAction*>();
  const QList<QAction*> popUp = TexturePopUp->actions();
  // A tab's text belongs to the tab widget and is set by index, so the page's present index is
  // looked up when the setter runs.
  const auto tab = [this](QWidget* page) {
    return [this, page](const QString& text) {
      PageControl1->setTabText(PageControl1->indexOf(page), text);
    };
  };
  const auto title = [](QGroupBox* box) {
    return [box](const QString& text) { box->setTitle(text); };
  };
  const auto button = [](QAbstractButton* control) {
    return [control](const QString& text) { control->setText(text); };
  };
  // The index is the button's id in the group, not its place on screen. Ids 0 to 4 must exist, as
  // the result is used without a null check.
  const auto fieldType = [this](int index) {
    return [this, index](const QString& text) { FieldTypeButtons->button(index)->setText(text); };
  };

  // Built anew on each call from the actions read above. Separators are actions too, so adding one
  // to a menu moves the indices of the items after it. Undo, redo and the recent maps menu are
  // reached by pointer and do not depend on their place.
  const Caption table[] = {
      {SetItem(ItemAt(bar, 0)), "Karte", "Map"},
      {SetItem(ItemAt(mapItems, 0)), "Neu", "New"},
      {SetItem(ItemAt(mapItems, 1)), "Öffnen", "Open"},
      {SetItem(ItemAt(mapItems, 2)), "Speichern", "Save"},
      {SetItem(ItemAt(mapItems, 3)), "Speichern unter", "Save as"},
      {SetItem(ItemAt(mapItems, 4)), "Programm beenden", "Quit program"},
      {SetItem(ItemAt(bar, 1)), "Sprache", "Language"},
      {SetItem(ItemAt(bar, 2)), "Hilfe", "Help"},
      {SetItem(ItemAt(helpItems, 0)), "Anleitung", "Manual"},
      {SetItem(ItemAt(helpItems, 1)), "Info...", "Info..."},
      {tab(TabSheet1), "Objekte", "Objects"},
      {tab(TabSheet2), "Karte", "Map"},
      {title(ObjectGroupBox), "Auswahl", "Selection"},
      {button(Button1), "Objekt platzieren", "Place object"},
      {button(Button2), "Objekte ausblenden", "Hide objects"},
      {button(Button3), "Liste aktualisieren", "Update list"},
      {title(FieldTypeRadio), "Feldtyp", "Fieldtype"},
      {fieldType(0), "Boden", "Floor"},
      {fieldType(1), "Block", "Block"},
      {fieldType(2), "Sprengbar", "Explodable"},
      {fieldType(3), "Wasserfläche", "Waterplane"},
      {fieldType(4), "Leer", "Empty"},
      {title(MapPropertyBox), "Eigenschaften", "Properties"},
      {button(Button4), "Anwenden", "Apply"},
      {SetLabel(Label1), "Größe :", "Size :"},
      {SetLabel(Label2), "Autor :", "Author :"},
      {title(EffectBox), "Effekte", "Effects"},
      {button(WaterPlaneCheckBox), "Wasser", "Water"},
      {button(RainCheckBox), "Regen", "Rain"},
      {button(SnowCheckBox), "Schnee", "Snow"},
      {button(UnderWaterCheckBox), "Unterwasser", "Underwater"},
      {SetItem(ItemAt(popUp, 0)), "&Rand mit Textur füllen", "&Fill border with texture"},
      {SetItem(ItemAt(popUp, 1)), "&Spielfeld mit Textur füllen", "Fill &playground with texture"},
      {SetItem(ItemAt(popUp, 2)), "&Als Hintergrund festlegen", "&Set as background"},
      {SetItem(UndoAction), "Rückgängig", "Undo"},
      {SetItem(RedoAction), "Wiederherstellen", "Redo"},
      {SetItem(RecentMapsMenu->menuAction()), "Zuletzt geöffnet", "Recent maps"},
  };
  for (const Caption& caption : table) {
    caption.apply(QString::fromUtf8(german ? caption.german : caption.english));
  }
  ApplyToolLanguage();
  MapCheckPanel->SetLanguage(name);
}

void TVortEditor::Deutsch1Click() { SetLanguage(QStringLiteral("GER")); }

void TVortEditor::English1Click() { SetLanguage(QStringLiteral("ENG")); }

void TVortEditor::Anleitung1Click() {
  // Beside the program, which is the current folder since start-up; a missing file shows nothing.
  if (Language == QLatin1String("GER")) {
    platform::ShellOpen(QStringLiteral("editor_deutsch.html"));
  } else if (Language == QLatin1String("ENG")) {
    platform::ShellOpen(QStringLiteral("editor_english.html"));
  }
}

void TVortEditor::Info1Click() {
  if (VortEditAbout == nullptr) {
    return;
  }
  std::string extensions;
  // glGetString needs a current context. Without a view, or when it returns null, the list stays
  // empty and the box still opens.
  if (ViewDC && ViewRC) {
    render::ActivateGLContext(*ViewDC, *ViewRC);
    const GLubyte* text = GL().glGetString(GL_EXTENSIONS);
    if (text != nullptr) {
      extensions = reinterpret_cast<const char*>(text);
    }
    // The text has been copied by now, so the context can be released before exec, which runs an
    // event loop of its own until the box is closed.
    render::DeactivateGLContext();
  }
  VortEditAbout->ListExtensions(extensions);
  VortEditAbout->exec();
}
