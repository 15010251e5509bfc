/*
 * Paints the menu's pictures and the program's picture with QPainter when they are asked for, so
 * no image files are read. Each menu picture is a function that paints onto a canvas prepared by
 * DrawIcon, and DrawMenuImages runs these functions in menu order. DrawProgramPicture derives its
 * layout from the size it is given. Both return pixmaps, which Qt can only make once the GUI
 * application object exists.
 */
#include "editor/window/VortEdit_Icons.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

#include <functional>

namespace {

constexpr int kIconSize = 16;

QPixmap DrawIcon(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kIconSize, kIconSize);
  // A new pixmap's contents are undefined, so it is cleared before the drawing function paints
  // over part of it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return pixmap;
}

// Corners lie on half pixels because a pen one pixel wide is centred on its line: at x = 3.5 it
// covers exactly the column from 3 to 4. On whole numbers antialiasing would smear it over two
// columns.
void DrawPage(QPainter& p) {
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
  // Completes the turned-down corner: the outline already has the slanted edge, these two strokes
  // add the other sides of the triangle.
  p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

void DrawFolder(QPainter& p) {
  p.setPen(QPen(QColor(120, 85, 10), 1));
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(
      QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
  p.setBrush(QColor(250, 225, 130));
  // The front flap comes second so that it covers the lower part of the back and leaves the tab
  // visible.
  p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void DrawDisk(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 90), 1));
  p.setBrush(QColor(60, 100, 190));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

// Leaves the background alone and sets its own pen and brush, so it can be laid over another
// drawing.
void DrawPen(QPainter& p) {
  p.setPen(QPen(QColor(90, 40, 0), 1));
  p.setBrush(QColor(250, 170, 40));
  p.drawPolygon(QPolygonF({{9, 15}, {8, 11}, {14, 5}, {16, 7}, {10, 13}}));
}

void DrawExit(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 30), 1));
  p.setBrush(QColor(170, 120, 70));
  p.drawRect(QRectF(2.5, 1.5, 8, 13));
  p.setPen(QPen(QColor(190, 20, 20), 2));
  p.drawLine(QPointF(8, 8), QPointF(15, 8));
  p.drawLine(QPointF(12, 5), QPointF(15, 8));
  p.drawLine(QPointF(12, 11), QPointF(15, 8));
}

void DrawFlagGermany(QPainter& p) {
  p.setPen(Qt::NoPen);
  // Three stripes of 10/3 pixels start at 3, 6.33 and 9.67 and end at 13, filling the height of 10
  // without a gap.
  p.fillRect(QRectF(1, 3, 14, 10.0 / 3), Qt::black);
  p.fillRect(QRectF(1, 3 + 10.0 / 3, 14, 10.0 / 3), QColor(221, 0, 0));
  p.fillRect(QRectF(1, 3 + 20.0 / 3, 14, 10.0 / 3), QColor(255, 206, 0));
}

void DrawFlagEngland(QPainter& p) {
  p.fillRect(QRectF(1, 3, 14, 10), QColor(1, 33, 105));
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(QPointF(1, 3), QPointF(15, 13));
  p.drawLine(QPointF(15, 3), QPointF(1, 13));
  p.drawLine(QPointF(8, 3), QPointF(8, 13));
  p.drawLine(QPointF(1, 8), QPointF(15, 8));
  // The red cross is 2 wide over a white one of 3, which leaves half a pixel of white on each
  // side. Drawn the other way round, the white would hide it.
  p.setPen(QPen(QColor(200, 16, 46), 2));
  p.drawLine(QPointF(8, 3), QPointF(8, 13));
  p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

void DrawBook(QPainter& p) {
  p.setPen(QPen(QColor(20, 70, 20), 1));
  p.setBrush(QColor(60, 150, 60));
  p.drawRect(QRectF(2.5, 1.5, 11, 13));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 3.5, 7, 3));
}

void DrawInfo(QPainter& p) {
  p.setPen(QPen(QColor(20, 50, 130), 1));
  p.setBrush(QColor(70, 120, 220));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  // Without an outline the dot and the stem keep their width of 2, centred on x = 8 like the disc.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(7, 3.5, 2, 2));
  p.drawRect(QRectF(7, 6.5, 2, 6));
}

}  // namespace

std::vector<QPixmap> DrawMenuImages() {
  return {
      DrawIcon(DrawPage),
      DrawIcon(DrawFolder),
      DrawIcon(DrawDisk),
      DrawIcon([](QPainter& p) {
        // The disk goes first, since the pen has to lie on top of it.
        DrawDisk(p);
        DrawPen(p);
      }),
      DrawIcon(DrawExit),
      DrawIcon(DrawFlagGermany),
      DrawIcon(DrawFlagEngland),
      DrawIcon(DrawBook),
      DrawIcon(DrawInfo),
  };
}

const QColor kNameColour(255, 210, 60);

QPixmap DrawProgramPicture(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0.0, QColor(10, 20, 60));
  sky.setColorAt(1.0, QColor(40, 90, 160));
  p.fillRect(pixmap.rect(), sky);

  // A small arena of blocks in perspective, the game's grid.
  const double cell = height / 8.0;
  // Eight columns of height / 8 make the grid as wide as the picture is high, centred on the
  // middle. At a height of 160 a cell is 20 wide and 12 high, and the rows run from y = 72 to 120.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 8; ++column) {
      // The border is solid; inside it, row 1 has blocks in columns 2 and 5, row 2 in columns 1
      // and 4.
      const bool block =
          row == 0 || row == 3 || column == 0 || column == 7 || (row + column) % 3 == 0;
      const QRectF r(width * 0.5 - 4 * cell + column * cell, height * 0.45 + row * cell * 0.6,
                     cell - 2, cell * 0.6 - 2);
      p.fillRect(r, block ? QColor(150, 110, 70) : QColor(90, 150, 80));
    }
  }
  QFont font(QStringLiteral("Sans Serif"));
  // The lower limit keeps small pictures legible: a height of 40 would give 6 pixels and gets 10.
  // Size and weight are set before the name is measured, as both change its width.
  font.setPixelSize(std::max(10, height / 6));
  font.setBold(true);
  // The name where it fits whole with a margin; a small picture, as the about box's, shows its
  // initial.
  const QString name =
      QFontMetrics(font).horizontalAdvance(QStringLiteral("VortEdit")) <= width * 0.9
          ? QStringLiteral("VortEdit")
          : QStringLiteral("V");
  p.setFont(font);
  p.setPen(kNameColour);
  // The name's band ends at 38% of the height, above the grid that starts at 45%.
  p.drawText(QRectF(0, height * 0.08, width, height * 0.3), Qt::AlignCenter, name);
  return pixmap;
}
