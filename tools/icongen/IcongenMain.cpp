// vort_icongen FOLDER: draws the programs' icons for the desktop's menu into
// FOLDER/hicolor/<N>x<N>/apps/, one PNG per size the icon theme looks for.
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/PathNames.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>
#include <string_view>

namespace {

// The sizes menus, docks and software centres ask the hicolor theme for.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every icon is drawn on a 64 x 64 grid and scaled, so all sizes show the same picture.
constexpr double kGrid = 64.0;

// The common ground of both icons: a rounded tile with a bird's-eye arena of cells, a border of
// blocks around a grass floor, as the editor's start map looks.
void DrawArenaTile(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kGrid);
  sky.setColorAt(0.0, QColor(20, 40, 100));
  sky.setColorAt(1.0, QColor(40, 90, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  constexpr int kCells = 5;
  constexpr double kCell = 9.0;
  constexpr double kOrigin = (kGrid - kCells * kCell) / 2;
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      const bool border = row == 0 || column == 0 || row == kCells - 1 || column == kCells - 1;
      p.setBrush(border ? QColor(160, 115, 70) : QColor(90, 165, 80));
      p.drawRect(QRectF(kOrigin + column * kCell + 0.5, kOrigin + row * kCell + 0.5, kCell - 1,
                        kCell - 1));
    }
  }
}

void DrawVortEdit(QPainter& p) {
  DrawArenaTile(p);
  // A pencil across the arena: the editor paints cells.
  p.setPen(QPen(QColor(60, 30, 0), 1.5));
  p.setBrush(QColor(250, 180, 40));
  p.drawPolygon(QPolygonF({{48, 10}, {56, 18}, {28, 46}, {20, 38}}));
  p.setBrush(QColor(245, 220, 170));
  p.drawPolygon(QPolygonF({{20, 38}, {28, 46}, {16, 50}}));
}

void DrawVortConfig(QPainter& p) {
  DrawArenaTile(p);
  // Three sliders over the arena: the game's settings.
  for (int i = 0; i < 3; ++i) {
    const double y = 20 + i * 12;
    const double knob = 22 + ((i * 17) % 24);
    p.setPen(QPen(QColor(235, 235, 235), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, y), QPointF(50, y));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(250, 180, 40));
    p.drawEllipse(QPointF(knob, y), 5, 5);
  }
}

bool WriteIcon(const QString& folder, const char* name,
               const std::function<void(QPainter&)>& draw) {
  for (const int size : kSizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(size / kGrid, size / kGrid);
      draw(painter);
    }
    const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(apps, QLatin1String(name));
    QByteArray png;
    QBuffer buffer(&png);
    if (!QDir().mkpath(apps) || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      std::fprintf(stderr, "vort_icongen: cannot write %s\n", file.toLocal8Bit().constData());
      return false;
    }
    // Replaced whole, as every file the programs write: a rebuild never leaves half an icon.
    try {
      platform::ReplaceFile(
          platform::PathBytes(file),
          std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    } catch (const platform::Exception& error) {
      std::fprintf(stderr, "vort_icongen: %s\n", error.what());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vort_icongen FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const bool written = WriteIcon(folder, "org.vortblast3d.VortEdit", DrawVortEdit) &&
                       WriteIcon(folder, "org.vortblast3d.VortConfig", DrawVortConfig);
  return written ? 0 : 1;
}
