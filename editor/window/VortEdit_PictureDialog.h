#pragma once

// "Bild speichern…" in the Karte menu: the current view or the whole map from above, at a chosen
// size, written as PNG (editor/document/PictureExport.h). The size starts at the view's own.

#include "editor/document/PictureExport.h"

#include <QDialog>

class QDialogButtonBox;
class QFileDialog;
class QRadioButton;
class QSpinBox;
class TVortEditor;

class TPictureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TPictureDialog(TVortEditor& editor);

  // What the controls ask for.
  TPictureRequest Request() const;
  // The view's size in the size boxes, then the dialog.
  void Start();

  QRadioButton* CurrentView = nullptr;
  QRadioButton* MapFromAbove = nullptr;
  QSpinBox* PictureWidth = nullptr;
  QSpinBox* PictureHeight = nullptr;
  QDialogButtonBox* Buttons = nullptr;
  QFileDialog* FileDialog = nullptr;  // a child: where the PNG goes

 private:
  // After OK: asks for the file and writes it.
  void Save();

  TVortEditor& mEditor;
};

// Makes the dialog and places its item below "Speichern unter".
void AddSavePictureCommand(TVortEditor& editor);
