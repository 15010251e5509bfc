#pragma once

// The surface of a 3D view: an OpenGL window embedded in the widget tree. Input arrives here, not
// at the container widget, so the window passes it on as signals, with positions in device pixels.

#include <QWindow>

class TOpenGLWindow : public QWindow {
  Q_OBJECT

 public:
  explicit TOpenGLWindow(QWindow* parent = nullptr);

  // Client size in device pixels, as the viewport and the pick see it.
  int DeviceWidth() const;
  int DeviceHeight() const;
  // A position in the window's logical pixels, in device pixels (rounded down).
  QPoint ToDevicePixels(QPointF logical) const;

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DblClick();
  void ExposureChanged(bool exposed);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
};
