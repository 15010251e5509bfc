#pragma once

// What the editor remembers of how it was left, in the user's settings file beside the recent
// maps: the language, the tools' choices, the window's size and state with its panels and
// splitters, and the folder the map dialogs were last in. Read when the window is made, written
// when it goes. Nothing stored: German with the design's captions, the brush, a maximized window
// and the maps folder, as on a first start.

#include <QByteArray>
#include <QString>

#include <cstdint>

class QSettings;
class TVortEditor;

struct TEditorPreferences {
  QString Language;  // a language code; empty when none is stored
  QString Tool;      // the chosen tool's item in the bar ("ToolBrush"); empty: the first
  QString Item;      // the item tool's choice ("Item7"); empty: the bomb
  std::int32_t BrushSize = 1;
  QString Symmetry;  // the symmetry's item ("Symmetry0"); empty: off
  bool Grid = false;
  bool ObjectMode = false;
  QByteArray Geometry;     // empty: the window opens maximized
  QByteArray WindowState;  // tool bar and docked panels
  QByteArray ViewSplitter;
  QByteArray PaletteSplitter;
  QString DialogFolder;  // empty: the maps folder

  static TEditorPreferences Read(const QSettings& settings);
  void Write(QSettings& settings) const;
};

// The window takes the stored language, tools and dialog folder; called as it is made.
void RestorePreferences(TVortEditor& editor);
// Shows the window as it was left: its size, state, panels and splitters, or maximized.
void ShowAsLeft(TVortEditor& editor);
// Stores what the window shows now.
void RememberPreferences(TVortEditor& editor);
