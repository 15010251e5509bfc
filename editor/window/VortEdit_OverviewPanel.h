#pragma once

// "Übersicht": a dockable picture of the whole map from above (editor/document/OverviewPicture.h)
// with the main view's footprint on it; a click or a drag there takes the view to that cell. It
// follows edits by drawing only the changed cells again, and does nothing while hidden: a hidden
// overview only notes that its picture is stale and draws it whole when shown.

#include "editor/document/OverviewPicture.h"
#include "editor/window/VortEdit_Panel.h"

#include <functional>

class QAction;
struct TMapChange;

class TOverviewPanel : public TEditorPanel {
  Q_OBJECT

 public:
  explicit TOverviewPanel(const TPanelHost& host);

  // The "Ansicht" menu's item that shows and hides it (F10).
  QAction* ViewMenuAction() const override { return mShowAction; }
  Qt::DockWidgetArea Area() const override { return Qt::RightDockWidgetArea; }
  void FollowView(const TViewCamera& camera, int width, int height) override;
  void FollowPalette() override;

  const TOverviewPicture& Picture() const { return mPicture; }
  // The widget that shows the picture, stretched to fit and centred.
  QWidget* PictureView = nullptr;

 private:
  void FollowMap(const TMapChange& change);
  void DrawWhole();

  const TMap& mMap;
  std::function<TTexturePictures()> mMakePictures;
  TTexturePictures mPictures;
  TOverviewPicture mPicture;
  QPolygonF mFootprint;  // on the picture
  QAction* mShowAction = nullptr;
  bool mStale = true;
  TViewCamera mCamera;
  int mViewWidth = 0;
  int mViewHeight = 0;
};
