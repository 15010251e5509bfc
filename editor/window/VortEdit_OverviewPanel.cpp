/*
 * Keeps a small picture of the map in a dock panel, with the main view's footprint over it.
 * TOverviewPanel owns the picture and the footprint and updates them on changes of map, palette or
 * camera; TOverviewView paints them and turns mouse positions back into cells. While the panel is
 * hidden, mStale collects map and palette changes, and the next showing draws everything once.
 */
#include "editor/window/VortEdit_OverviewPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// The picture's largest side: a 2048-cell map gives 8 x 8 cells a pixel, a small one whole pixels
// a cell.
constexpr int kPictureSide = 256;

// Shows the picture stretched into the widget, keeping its shape, and the footprint over it;
// the left button pressed or dragged over it chooses a cell.
class TOverviewView final : public QWidget {
 public:
  // Picture and footprint are held by reference: the panel changes them in place and then only has
  // to call update().
  TOverviewView(const TOverviewPicture& picture, const QPolygonF& footprint,
                std::function<void(TCellPos)> choose, QWidget* parent)
      : QWidget(parent), mPicture(picture), mFootprint(footprint), mChoose(std::move(choose)) {
    setMinimumSize(128, 128);
    setCursor(Qt::CrossCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QImage& image = mPicture.Image();
    if (image.isNull()) {
      return;
    }
    const QRectF target = Target();
    painter.drawImage(target, image);
    // The clip is set while the painter still uses widget coordinates, in which target is given.
    // It keeps a footprint that reaches past the map out of the margins.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // From here on one unit is one picture pixel, so the footprint can be drawn with its own
    // coordinates.
    painter.scale(target.width() / image.width(), target.height() / image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 2);
    // A cosmetic pen ignores the scaling, so the outline stays 2 pixels wide at any panel size.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPolygon(mFootprint);
  }
  void mousePressEvent(QMouseEvent* event) override { Choose(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { Choose(*event); }

 private:
  // The largest rectangle of the picture's shape that fits, centred. A 256 x 256 picture in a 300
  // x 200 widget is scaled by 200 / 256 and lies at (50, 0) with a size of 200 x 200. The image
  // must not be null, as its size is a divisor; both callers test that first.
  QRectF Target() const {
    const QImage& image = mPicture.Image();
    const double scale = std::min(width() / static_cast<double>(image.width()),
                                  height() / static_cast<double>(image.height()));
    const QSizeF size(image.width() * scale, image.height() * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
  }
  void Choose(const QMouseEvent& event) {
    const QImage& image = mPicture.Image();
    // buttons() gives the buttons held down, which serves presses and drags alike; for a move,
    // button() would name none.
    if ((event.buttons() & Qt::LeftButton) == 0 || image.isNull()) {
      return;
    }
    const QRectF target = Target();
    // Undoes the scaling of Target. With the 200 x 200 rectangle at (50, 0), a click at (150, 100)
    // becomes (100, 100) and then pixel (128, 128). One factor does for both axes because the
    // shape is kept.
    const QPointF pixel = (event.position() - target.topLeft()) * (image.width() / target.width());
    platform::RunGuarded([&] { mChoose(mPicture.CellAt(pixel)); });
  }

  const TOverviewPicture& mPicture;
  const QPolygonF& mFootprint;
  std::function<void(TCellPos)> mChoose;
};

}  // namespace

TEditorPanel* MakeOverviewPanel(const TPanelHost& host) { return new TOverviewPanel(host); }

TOverviewPanel::TOverviewPanel(const TPanelHost& host)
    : TEditorPanel(&host.Window), mMap(host.Document.Map()), mMakePictures(host.TexturePictures) {
  setObjectName(QStringLiteral("OverviewPanel"));
  PictureView = new TOverviewView(
      mPicture, mFootprint, [this](TCellPos cell) { emit CellChosen(cell.X, cell.Z); }, this);
  PictureView->setObjectName(QStringLiteral("OverviewPicture"));
  setWidget(PictureView);

  // Qt's own toggle action of the dock, which stays in step when the panel is closed by other
  // means.
  mShowAction = toggleViewAction();
  mShowAction->setObjectName(QStringLiteral("OverviewAction"));
  mShowAction->setShortcut(QKeySequence(Qt::Key_F10));
  host.Captions.Follow(this, [this](platform::TLanguage language) {
    setWindowTitle(platform::TText{"Übersicht", "Overview"}.In(language));
  });

  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    // mStale starts out true, so the first showing draws the picture too.
    if (visible && mStale) {
      platform::RunGuarded([this] { DrawWhole(); });
    }
  });
  connect(&host.Document, &TMapDocument::MapChanged, this,
          [this](const TMapChange& change) { platform::RunGuarded([&] { FollowMap(change); }); });
}

void TOverviewPanel::FollowView(const TViewCamera& camera, int width, int height) {
  // An unchanged camera and size need no repaint. A hidden panel does not store the camera either,
  // so the first call after showing notices any move made meanwhile.
  if (!isVisible() || (camera == mCamera && width == mViewWidth && height == mViewHeight)) {
    return;
  }
  mCamera = camera;
  mViewWidth = width;
  mViewHeight = height;
  mFootprint = mPicture.Footprint(camera, width, height);
  PictureView->update();
}

void TOverviewPanel::FollowPalette() {
  // The cells' colours come from the palette's pictures, which arrive after the window does.
  if (isVisible()) {
    DrawWhole();
  } else {
    mStale = true;
  }
}

void TOverviewPanel::FollowMap(const TMapChange& change) {
  if (!change.Cells && !change.Size) {
    return;
  }
  // A stale picture is not patched, because the whole drawing still to come covers this change as
  // well.
  if (!isVisible() || mStale) {
    mStale = true;
    return;
  }
  // A new map size changes how cells map to pixels, so single cells cannot be updated in place.
  if (change.Size) {
    DrawWhole();
    return;
  }
  mPicture.Update(mMap, mPictures, change.ChangedCells);
  PictureView->update();
}

void TOverviewPanel::DrawWhole() {
  // The palette may have grown since the last picture.
  mPictures = mMakePictures();
  mPicture.Draw(mMap, mPictures, kPictureSide);
  // The footprint is in picture pixels, so it is computed after Draw, which may have changed the
  // scale. The stale flag falls last: if a step throws, the picture still counts as stale.
  mFootprint = mPicture.Footprint(mCamera, mViewWidth, mViewHeight);
  mStale = false;
  PictureView->update();
}
