#pragma once

// The scatter tool's settings: a small window beside the tool bar while the tool is chosen, with
// the shares, the texture of the new blocks (the palette's unless one is chosen here) and the
// seed. "Neu würfeln" draws a new seed and makes the last scatter again with it; "Streuen" does
// what a click on the map does.

#include "editor/window/VortEdit_ScatterControls.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class TVortEditor;

class TScatterPopup : public QWidget {
  Q_OBJECT

 public:
  // Joins the editor's scatter tool: choosing it shows the popup, choosing another hides it. The
  // first seed is drawn.
  explicit TScatterPopup(TVortEditor& editor);

  TSharesControls Shares;
  TSeedControls Seed;
  QComboBox* Texture = nullptr;  // item 0: the palette's
  QLabel* Problem = nullptr;     // why the choices cannot scatter; hidden while they can
  QPushButton* ScatterButton = nullptr;

 protected:
  // The palette's textures as they are now.
  void showEvent(QShowEvent* event) override;
  // The window shown: the popup of a tool chosen before (the remembered one) comes with it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeChoice();
  void ShowProblem();
  void ShowBesideBar();
  void Again();

  TVortEditor& mEditor;
  QAction* mAction = nullptr;  // the tool's item of the bar and the menu; the window owns it
  bool mPlaced = false;
  bool mShowWithWindow = false;  // chosen while the window was not shown yet
};
