// Handlers of the editing tools, the map commands, the language menu and the help menu.
//
// TODO(editing tools, map commands, language, help): the handlers marked "not built yet" are bound
// to their controls and menu items already; their behaviour comes with the next step of the
// editor. The tool mode switch and quitting are built, as the frame loop and shutdown need them.

#include "editor/VortEdit_1.h"

void TVortEditor::Button1Click() { ObjectMode = !ObjectMode; }

void TVortEditor::Programmbeenden1Click() { close(); }

// --- Not built yet: editing tools. ---
void TVortEditor::Button2Click() {}
void TVortEditor::Button3Click() {}
void TVortEditor::Button4Click() {}
void TVortEditor::MapAuthorChange() {}
void TVortEditor::WaterPlaneCheckBoxClick() {}
void TVortEditor::UnderWaterCheckBoxClick() {}
void TVortEditor::SnowCheckBoxClick() {}
void TVortEditor::RainCheckBoxClick() {}
void TVortEditor::Spieler11Click() {}
void TVortEditor::Spieler21Click() {}
void TVortEditor::Spieler31Click() {}
void TVortEditor::Spieler41Click() {}
void TVortEditor::RandmitTexturfllen1Click() {}
void TVortEditor::SpielfeldmitTexturfllen1Click() {}
void TVortEditor::AlsHintergrundfestlegen1Click() {}
void TVortEditor::OpenGLViewDblClick() {}
void TVortEditor::DeleteKeyDown() {}

// --- Not built yet: map commands. ---
void TVortEditor::Neu1Click() {}
void TVortEditor::ffnen1Click() {}
void TVortEditor::Speichern1Click() {}
void TVortEditor::Speichernunter1Click() {}

// --- Not built yet: language and help. ---
void TVortEditor::SetLanguage(const QString& name) { Language = name; }
void TVortEditor::Deutsch1Click() {}
void TVortEditor::English1Click() {}
void TVortEditor::Anleitung1Click() {}
void TVortEditor::Info1Click() {}
