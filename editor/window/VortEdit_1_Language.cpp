// The language switch, the manual and the about box's extension list.

#include "editor/window/VortEdit_1.h"

#include "editor/tools/StatusTexts.h"
#include "editor/window/VortEdit_About.h"
#include "editor/window/VortEdit_Help.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "platform/Shell.h"
#include "platform/widgets/QtTranslations.h"
#include "render/GLContext.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <optional>
#include <string>

using platform::TLanguage;
using platform::TText;

// Keeps the window's captions as German and English pairs in one table and switches between them
// at run time. The table has to be filled before SetLanguage can put a caption on a control.
// SetLanguage stores the language code, and for a code it knows it also switches Qt's own texts,
// the captions and the marks in the menu. The manual is chosen later from that stored code, while
// the about box gets its extension list from the main view's rendering context.
void TVortEditor::BuildCaptionTable() {
  // Applied in this order; controls that join later follow.
  TCaptionTable& c = mCaptions;
  c.Add(Karte1, {"Karte", "Map"});
  c.Add(Neu1, {"Neu", "New"});
  c.Add(ffnen1, {"Öffnen", "Open"});
  c.Add(Speichern1, {"Speichern", "Save"});
  c.Add(Speichernunter1, {"Speichern unter", "Save as"});
  c.Add(Programmbeenden1, {"Programm beenden", "Quit program"});
  c.Add(Sprache1, {"Sprache", "Language"});
  c.Add(Hilfe1, {"Hilfe", "Help"});
  c.Add(Anleitung1, {"Anleitung", "Manual"});
  c.Add(Info1, {"Info...", "Info..."});
  c.AddTab(PageControl1, TabSheet1, {"Objekte", "Objects"});
  c.AddTab(PageControl1, TabSheet2, {"Karte", "Map"});
  c.Add(ObjectGroupBox, {"Auswahl", "Selection"});
  c.Add(Button1, {"Objekt platzieren", "Place object"});
  c.Add(Button2, {"Objekte ausblenden", "Hide objects"});
  c.Add(Button3, {"Liste aktualisieren", "Update list"});
  c.Add(FieldTypeRadio, {"Feldtyp", "Fieldtype"});
  for (int i = 0; i < static_cast<int>(std::size(statustexts::kFieldTypeNames)); ++i) {
    // button(i) looks up by id, not by position, so the ids of the group must run from 0 in the
    // order of kFieldTypeNames.
    c.Add(FieldTypeButtons->button(i), statustexts::kFieldTypeNames[i]);
  }
  c.Add(MapPropertyBox, {"Eigenschaften", "Properties"});
  c.Add(Button4, {"Anwenden", "Apply"});
  c.Add(Label1, {"Größe :", "Size :"});
  c.Add(Label2, {"Autor :", "Author :"});
  c.Add(EffectBox, {"Effekte", "Effects"});
  c.Add(WaterPlaneCheckBox, {"Wasser", "Water"});
  c.Add(RainCheckBox, {"Regen", "Rain"});
  c.Add(SnowCheckBox, {"Schnee", "Snow"});
  c.Add(UnderWaterCheckBox, {"Unterwasser", "Underwater"});
  // The & sets the access key, which differs with the language: R in German, F in English.
  c.Add(RandmitTexturfllen1, {"&Rand mit Textur füllen", "&Fill border with texture"});
  c.Add(SpielfeldmitTexturfllen1,
        {"&Spielfeld mit Textur füllen", "Fill &playground with texture"});
  c.Add(AlsHintergrundfestlegen1, {"&Als Hintergrund festlegen", "&Set as background"});
  c.Add(UndoAction, {"Rückgängig", "Undo"});
  c.Add(RedoAction, {"Wiederherstellen", "Redo"});
  c.Add(RecentMapsMenu, {"Zuletzt geöffnet", "Recent maps"});

  // The language menu marks the language the window speaks.
  auto* languages = new QActionGroup(Sprache1);
  for (QAction* item : {Deutsch1, English1}) {
    item->setCheckable(true);
    // An action group is exclusive by default, so checking one language unchecks the other.
    languages->addAction(item);
  }
  Deutsch1->setChecked(true);
}

void TVortEditor::SetLanguage(const QString& name) {
  // Stored even when the code is unknown: the captions and marks then stay as they were, and
  // Anleitung1Click opens nothing.
  Language = name;
  if (const std::optional<TLanguage> language = platform::LanguageOfCode(name)) {
    platform::UseQtTranslations(*language);
    mCaptions.Apply(*language);
    Deutsch1->setChecked(*language == TLanguage::German);
    English1->setChecked(*language == TLanguage::English);
  }
}

void TVortEditor::Deutsch1Click() {
  // Goes through the code's text form, so that Language holds what LanguageOfCode can read back.
  SetLanguage(QString::fromLatin1(platform::CodeOf(TLanguage::German)));
}

void TVortEditor::English1Click() {
  SetLanguage(QString::fromLatin1(platform::CodeOf(TLanguage::English)));
}

void TVortEditor::Anleitung1Click() {
  // Beside the program, which is the current folder since start-up; a missing file shows nothing.
  // A language code the window does not know opens none.
  if (const std::optional<TLanguage> language = platform::LanguageOfCode(Language)) {
    const QString manual = TText{"editor_deutsch.html", "editor_english.html"}.In(*language);
    // A desktop without a program that shows it in a window gets the editor's own.
    if (!platform::ShellOpen(manual) && QFileInfo(manual).isFile()) {
      if (HelpWindow == nullptr) {
        // Made when first needed and kept; later calls only give it the manual to show, which may
        // be in the other language by then.
        HelpWindow = new THelpWindow(this, mCaptions);
      }
      HelpWindow->ShowManual(manual);
    }
  }
}

void TVortEditor::Info1Click() {
  if (VortEditAbout == nullptr) {
    return;
  }
  // Stays empty without a device or context; the box opens all the same.
  std::string extensions;
  if (ViewDC && ViewRC) {
    // OpenGL answers queries only while a context is current, so the main view's is activated
    // first.
    render::ActivateGLContext(*ViewDC, *ViewRC);
    extensions = render::ExtensionString();
    render::DeactivateGLContext();
  }
  // Filled in before exec(), which returns only once the box is closed.
  VortEditAbout->ListExtensions(extensions);
  VortEditAbout->exec();
}
