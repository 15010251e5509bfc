#include "editor/window/VortEdit_GLWindow.h"

#include <QExposeEvent>
#include <QMouseEvent>

#include <cmath>

TOpenGLWindow::TOpenGLWindow(QWindow* parent) : QWindow(parent) {
  setSurfaceType(QSurface::OpenGLSurface);
}

int TOpenGLWindow::DeviceWidth() const {
  return static_cast<int>(std::lround(width() * devicePixelRatio()));
}

int TOpenGLWindow::DeviceHeight() const {
  return static_cast<int>(std::lround(height() * devicePixelRatio()));
}

QPoint TOpenGLWindow::ToDevicePixels(QPointF logical) const {
  const qreal ratio = devicePixelRatio();
  return QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                static_cast<int>(std::floor(logical.y() * ratio)));
}

void TOpenGLWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint p = ToDevicePixels(event->position());
  emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TOpenGLWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToDevicePixels(event->position());
  emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TOpenGLWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = ToDevicePixels(event->position());
  emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TOpenGLWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press as a double click only; the view sees it as a press as well. The
  // double click comes after the press, so that what it opens ends the press it began.
  const QPoint p = ToDevicePixels(event->position());
  emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::LeftButton) {
    emit DblClick();
  }
}

void TOpenGLWindow::exposeEvent(QExposeEvent*) { emit ExposureChanged(isExposed()); }
