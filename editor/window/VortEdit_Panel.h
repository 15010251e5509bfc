#pragma once

// A panel docked beside the view (the map check's list, ...): what it is given, and what the
// window asks of it. A new panel is a file with its class and its maker, and one line in the
// panel list (VortEdit_PanelList.cpp); the window docks it, hidden, and places its menu item.

#include "game/Camera.h"
#include "game/FusewickGlobal.h"
#include "game/MapPicture.h"

#include <QDockWidget>
#include <QList>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class TCaptionTable;
class TMapDocument;
class TToolManager;

// What a panel is given: the map being edited, the window's language, the window it docks in, the
// tools with the user's choices (the symmetry the map should have), and the palette's textures as
// pictures (their mean colours), made when asked for.
struct TPanelHost {
  TMapDocument& Document;
  TCaptionTable& Captions;
  QMainWindow& Window;
  const TToolManager& Tools;
  std::function<TTexturePictures()> TexturePictures;
};

class TEditorPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit TEditorPanel(QWidget* parent) : QDockWidget(parent) {}

  // Where it docks first.
  virtual Qt::DockWidgetArea Area() const { return Qt::LeftDockWidgetArea; }
  // The item that shows it, for the "Karte" menu above "Programm beenden"; none by default.
  virtual QAction* ShowAction() const { return nullptr; }
  // The item that shows it, for the "Ansicht" menu; none by default.
  virtual QAction* ViewMenuAction() const { return nullptr; }
  // Its switches of what the view shows, for the "Werkzeuge" menu after the grid; none by default.
  virtual QList<QAction*> ViewActions() const { return {}; }
  // Its marks over the map, drawn after the tools'; none by default.
  virtual void DrawMarks(const TMap&) const {}
  // The main view's camera and size in device pixels, at every frame.
  virtual void FollowView(const TViewCamera&, int /*width*/, int /*height*/) {}
  // The palette's pictures are all there again (after the start, a refresh or a new file).
  virtual void FollowPalette() {}

 signals:
  // The user went to this cell: the view goes there.
  void CellChosen(std::int32_t x, std::int32_t z);
  // Its marks over the map changed without an edit or an event of the view: a new frame shows
  // them.
  void MarksChanged();
};

// The panels of the window, in the order of their menu items (VortEdit_PanelList.cpp).
std::vector<TEditorPanel*> MakePanels(const TPanelHost& host);
